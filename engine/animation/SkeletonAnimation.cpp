/*
 * Places a skeleton in the world: takes position and lossy scale from the transform, skips a look
 * that is off screen, and leaves the drawing to DrawAt.
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void SkeletonAnimation::ClearState() {
    state().ClearTracks();
    ResetPose();
}

glm::vec3 SkeletonAnimation::boundsCenter() const { return transform().position(); }

glm::vec3 SkeletonAnimation::boundsSize() const {
    if (!skeletonData) return glm::vec3(0);
    glm::vec3 scale = transform().lossyScale();
    float size = skeletonData->look.size;
    // A mirrored skeleton has a negative x scale, yet its box must keep a positive size.
    return {size * std::abs(scale.x), size * std::abs(scale.y), 0};
}

void SkeletonAnimation::Draw(DrawContext& context) {
    if (!skeletonData) return;
    glm::vec3 position = transform().position();
    glm::vec3 scale = transform().lossyScale();
    // The scale's signs are kept below for mirroring: look size 2, a context scale of 50 and a
    // lossy scale of (-1, 1) give a placement of -100 by 100 pixels.
    float pixels = skeletonData->look.size * context.Scale();
    LookPlacement placement{.centre = context.WorldToScreen(position),
                            .size = pixels * glm::vec2(scale.x, scale.y),
                            .layer = sortingLayer,
                            .order = sortingOrder,
                            .z = position.z};
    // A pose stays within twice the look's size of its centre.
    if (!context.OnScreen(placement.centre, 2 * std::max(std::abs(placement.size.x), std::abs(placement.size.y))))
        return;
    DrawAt(context.list, placement, tint);
}

}  // namespace engine
