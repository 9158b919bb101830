/*
 * Draws a skeleton in screen pixels, through Draw when it stands alone and through Paint below a
 * canvas, with both sharing Placement.
 */
#include "engine/animation/SkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

LookPlacement SkeletonGraphic::Placement(int layer, float z) const {
    glm::vec3 position = transform().position();
    glm::vec3 scale = transform().lossyScale();
    float pixels = skeletonData->look.size * pixelsPerUnit;
    return {.centre = glm::vec2(position), .size = pixels * glm::vec2(scale.x, scale.y), .layer = layer,
            .order = sortingOrder, .z = z};
}

void SkeletonGraphic::Draw(DrawContext& context) {
    // Below a canvas Paint does the drawing, so drawing here too would show the skeleton twice.
    if (!skeletonData || gameObject().GetComponentInParent<Canvas>()) return;
    DrawAt(context.list, Placement(sortingLayer, transform().position().z), tint);
}

// At depth 0, so the draw list keeps the canvas's hierarchy order.
void SkeletonGraphic::Paint(CanvasPaint& paint, const CanvasElementState& state) {
    if (!skeletonData) return;
    // Items from this index on are the skeleton's own, so the clip leaves earlier elements alone.
    size_t first = paint.list.Items().size();
    DrawAt(paint.list, Placement(paint.layer, 0), tint * Color{1, 1, 1, state.alpha});
    if (state.clip) paint.list.ClipFrom(first, state.clip->min(), state.clip->max());
}

}  // namespace engine
