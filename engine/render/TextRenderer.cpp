#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void TextRenderer::Draw(DrawContext& context) {
    if (text.empty()) return;
    glm::vec3 scale = transform().lossyScale();
    float pixels = context.Scale();
    float size = fontSize * std::abs(scale.y) * pixels;
    if (!(size > 0)) return;
    glm::vec2 centre = context.WorldToScreen(transform().position());
    // No character is wider than two ems, outline and shadow included.
    if (!context.OnScreen(centre, size * 2 * static_cast<float>(text.size()))) return;
    // The draw list hangs text from the top of its line; this centres the line on the object.
    glm::vec2 anchor{centre.x, centre.y + size * 0.6f};
    TextEffects effects;
    // The object's own scale (a number popping in) stretches one picture made at its parent's scale.
    effects.pictureSize = size / std::abs(transform().localScale().y);
    if (shadowColor.a > 0) {
        effects.shadowColor = shadowColor;
        effects.shadowOffset = shadowOffset * glm::vec2(scale) * pixels;
    }
    if (outlineWidth > 0 && outlineColor.a > 0) {
        effects.outlineColor = outlineColor;
        effects.outlineWidth = outlineWidth * std::abs(scale.y) * pixels;
    }
    context.list.Text(text, anchor, size, color, align, effects, sortingLayer, transform().position().z).order =
        sortingOrder;
}

}  // namespace engine
