#pragma once
// The engine counts pixels from the bottom left with y up; SDL windows and surfaces count from the
// top left with y down. The same flip turns either into the other.
#include <glm/vec2.hpp>

namespace engine::sdl {

inline glm::vec2 FlipY(glm::vec2 point, float screenHeight) { return {point.x, screenHeight - point.y}; }

}  // namespace engine::sdl
