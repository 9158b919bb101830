#pragma once
// The boomerang's template: a bent blade in the hero's colour that spins as it flies.
#include "Scene/ProjectileTemplates.h"
#include "engine/core/Color.h"

ShotBuilder MakeBoomerang(engine::Color colour);
