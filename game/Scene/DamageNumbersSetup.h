#pragma once
// The scene's damage numbers with their style "default".
#include <cstddef>

#include "Scripts/Common/FloatingDamageNumbers.h"
#include "engine/core/Scene.h"

// Numbers shown at once at most, the oldest ending early beyond it: about four times the most the
// campaign's battles show, so only a crowd far beyond them is thinned.
constexpr size_t kMaxDamageNumbers = 60;

FloatingDamageNumbers* CreateDamageNumbers(engine::Scene& scene);
