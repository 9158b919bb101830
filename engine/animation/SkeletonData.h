#pragma once
// A skeleton as loaded from the data files: its named animations and its look. Immutable once
// built and shared (std::shared_ptr<const SkeletonData>) by every skeleton that shows it, so an
// interface picture can show the same skeleton as a hero template.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/LookMeshes.h"
#include "engine/animation/SkeletonLook.h"

namespace engine {

struct SkeletonData {
    std::string name;
    std::vector<Animation> animations;
    SkeletonLook look;
    // The look's meshes, made as it is first drawn with each set of its layers.
    mutable LookMeshes meshes;

    // The animation of exactly this name, or nullptr.
    const Animation* FindAnimation(std::string_view animationName) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine
