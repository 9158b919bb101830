#include "engine/animation/SkeletonGraphic.h"

#include "engine/core/Transform.h"

namespace engine {

void SkeletonGraphic::Draw(DrawContext& context) {
    if (!skeletonData) return;
    glm::vec3 position = transform().position();
    glm::vec3 scale = transform().lossyScale();
    float pixels = skeletonData->look.size * pixelsPerUnit;
    DrawAt(context, glm::vec2(position), pixels * glm::vec2(scale.x, scale.y), position.z);
}

}  // namespace engine
