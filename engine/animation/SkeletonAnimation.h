#pragma once
// A skeleton drawn in the world (heroes, enemies): centred on its object's position, sized by the
// look's world size times the transform's lossy scale (a negative x mirrors it), ordered by its z.
#include <glm/vec3.hpp>

#include "engine/animation/SkeletonRenderer.h"

namespace engine {

class SkeletonAnimation : public SkeletonRenderer {
public:
    // Back to the setup pose with every track cleared.
    void ClearState();

    // The world-space box the look covers in its setup pose: centre and full size (z size 0).
    glm::vec3 boundsCenter() const;
    glm::vec3 boundsSize() const;

    void Draw(DrawContext& context) override;
};

}  // namespace engine
