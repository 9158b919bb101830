#include "engine/render/TextRenderer.h"

#include <array>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {
// Eight copies around the text read as an outline at the sizes numbers are shown at.
constexpr std::array<glm::vec2, 8> kOutlineSteps{{
    {1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.7071f, 0.7071f}, {-0.7071f, 0.7071f}, {0.7071f, -0.7071f}, {-0.7071f, -0.7071f},
}};
}  // namespace

void TextRenderer::Draw(DrawContext& context) {
    if (text.empty()) return;
    glm::vec3 scale = transform().lossyScale();
    float pixels = context.Scale();
    float size = fontSize * std::abs(scale.y) * pixels;
    if (!(size > 0)) return;
    float z = transform().position().z;
    glm::vec2 centre = context.WorldToScreen(transform().position());
    // The draw list hangs text from the top of its line; this centres the line on the object.
    glm::vec2 anchor{centre.x, centre.y + size * 0.6f};
    auto put = [&](glm::vec2 offsetPixels, Color tone) {
        context.list.Text(text, anchor + offsetPixels, size, tone, align, sortingLayer, z).order = sortingOrder;
    };

    // Outline and shadow fade with the text.
    if (shadowColor.a > 0) put(shadowOffset * glm::vec2(scale) * pixels, shadowColor.WithAlpha(shadowColor.a * color.a));
    if (outlineWidth > 0 && outlineColor.a > 0) {
        float reach = outlineWidth * std::abs(scale.y) * pixels;
        Color outline = outlineColor.WithAlpha(outlineColor.a * color.a);
        for (glm::vec2 step : kOutlineSteps) put(step * reach, outline);
    }
    put({0, 0}, color);
}

}  // namespace engine
