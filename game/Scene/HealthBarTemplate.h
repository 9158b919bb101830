#pragma once
// The base's health bar as the editor lays it out: a dark frame, the empty track, the fill over
// it and the text centred on top, in HealthBar canvas units around the object's origin.
#include "Scripts/HealthBar.h"
#include "engine/core/GameObject.h"

HealthBar* BuildHealthBar(engine::GameObject& root);
