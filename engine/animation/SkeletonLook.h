#pragma once
// What a skeleton looks like on screen in the stand-in: one shape in a body colour, a smaller copy
// of it in an accent colour, and a short glyph on top, so every kind is told apart at a glance.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Shapes.h"

namespace engine {

struct SkeletonLook {
    LookShape shape = LookShape::Circle;
    Color bodyColor = colors::White;
    Color accentColor = colors::Black;
    float size = 1;     // width and height in world units (pixels per unit apply in the interface)
    std::string glyph;  // a few characters, may be empty
};

}  // namespace engine
