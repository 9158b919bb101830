#pragma once
// The electric bolt's template: a crackling spark with a trail, and a jagged arc through the
// enemies its chain has reached, so that every jump shows.
#include "Scene/ProjectileTemplates.h"
#include "engine/core/Color.h"

ShotBuilder MakeElectricBolt(engine::Color colour);
