#pragma once
// Interface shapes drawn in screen pixels until the interface toolkit exists.
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/DrawList.h"

// A filled rectangle with rounded corners; the radius is capped at half the shorter side.
void DrawRoundedRect(engine::DrawList& list, glm::vec2 min, glm::vec2 max, float radius, engine::Color color,
                     int layer);
