#pragma once
// A skeleton drawn as an interface element (the loading mascot, the lose popup's picture, hero
// pictures): centred on its transform's position read as screen pixels, pixelsPerUnit pixels per
// unit of the look's size times the lossy scale. Pictures that show another skeleton set
// skeletonData and call Initialize(true).
// Below a canvas it is drawn by the canvas, in hierarchy order with the other interface elements,
// faded by the canvas groups above it and clipped by their masks; elsewhere it draws itself on
// its sortingLayer.
#include "engine/animation/SkeletonRenderer.h"
#include "engine/ui/CanvasElement.h"

namespace engine {

class SkeletonGraphic : public SkeletonRenderer, public CanvasElement {
public:
    float pixelsPerUnit = 100;

    void Draw(DrawContext& context) override;
    void Paint(CanvasPaint& paint, const CanvasElementState& state) override;

private:
    LookPlacement Placement(int layer, float z) const;
};

}  // namespace engine
