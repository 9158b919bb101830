#pragma once
// Draws a skeleton's look in a pose: the body shape, its accent inside, the glyph on top, all at
// the same depth and in that order.
#include <glm/vec2.hpp>

#include "engine/animation/Motion.h"
#include "engine/animation/SkeletonLook.h"
#include "engine/core/DrawList.h"

namespace engine {

struct LookPlacement {
    glm::vec2 centre{0};  // screen pixels of the setup pose's centre
    glm::vec2 size{0};    // pixels the look's size covers; a negative x mirrors it
    int layer = 0;
    int order = 0;  // within the layer
    float z = 0;
};

void DrawLook(DrawList& list, const SkeletonLook& look, const SkeletonPose& pose, const LookPlacement& placement,
              Color tint);

}  // namespace engine
