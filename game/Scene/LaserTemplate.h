#pragma once
// The laser's template: a beam strip from the hero through its target, a wide soft glow around a
// hot core, that flashes when fired and fades out over the beam's life.
#include "Scene/ProjectileTemplates.h"
#include "engine/core/Color.h"

ShotBuilder MakeLaser(engine::Color colour);
