/*
 * Finds an animation by exact name with a linear scan; among duplicates the first wins.
 */
#include "engine/animation/SkeletonData.h"

namespace engine {

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

}  // namespace engine
