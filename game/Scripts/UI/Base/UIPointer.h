#pragma once
// Presses on drawn interface elements, until the interface toolkit exists.
#include <glm/vec2.hpp>

// A pointer went down this frame inside the rectangle (screen pixels, edges included).
bool PressedInside(glm::vec2 min, glm::vec2 max);
// A pointer went down anywhere this frame.
bool PressedAnywhere();
