#pragma once
// A skeleton drawn as an interface element (the loading mascot, the lose popup's picture, hero
// pictures): centred on its transform's position read as screen pixels, pixelsPerUnit pixels per
// unit of the look's size times the lossy scale. Pictures that show another skeleton set
// skeletonData and call Initialize(true).
#include "engine/animation/SkeletonRenderer.h"

namespace engine {

class SkeletonGraphic : public SkeletonRenderer {
public:
    float pixelsPerUnit = 100;

    void Draw(DrawContext& context) override;
};

}  // namespace engine
