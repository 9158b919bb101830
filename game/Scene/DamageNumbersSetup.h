#pragma once
// The scene's damage numbers with their style "default".
#include "Scripts/Common/FloatingDamageNumbers.h"
#include "engine/core/Scene.h"

FloatingDamageNumbers* CreateDamageNumbers(engine::Scene& scene);
