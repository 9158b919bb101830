#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// The part of a polygon, a unit outline scaled by extent, left of x = cut (Sutherland-Hodgman
// against one edge).
std::vector<glm::vec2> ClipRightOf(const std::vector<glm::vec2>& unit, glm::vec2 extent, float cut) {
    std::vector<glm::vec2> kept;
    for (size_t i = 0; i < unit.size(); ++i) {
        glm::vec2 a = unit[i] * extent, b = unit[(i + 1) % unit.size()] * extent;
        bool aIn = a.x <= cut, bIn = b.x <= cut;
        if (aIn) kept.push_back(a);
        if (aIn != bIn) kept.push_back(a + (b - a) * ((cut - a.x) / (b.x - a.x)));
    }
    return kept;
}

glm::vec2 Average(const std::vector<glm::vec2>& points) {
    glm::vec2 sum{0};
    for (glm::vec2 p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

}  // namespace

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite || !(fillAmount > 0)) return;  // also skips a NaN fill
    const Sprite& look = *sprite;
    float fill = std::min(fillAmount, 1.0f);
    // Sprite space: world units around the object's origin, before the object's own placement.
    float cut = look.size.x * (fill - 0.5f);
    // Sprite space lies flat at z = 0, so the object's placement on screen is a 2D affine map: an
    // origin and where each sprite axis goes.
    glm::mat4 toWorld = transform().localToWorldMatrix();
    float z = transform().position().z;
    glm::vec2 origin = context.WorldToScreen(glm::vec3(toWorld[3]));
    glm::vec2 axisX = context.WorldToScreen(glm::vec3(toWorld[3] + toWorld[0])) - origin;
    glm::vec2 axisY = context.WorldToScreen(glm::vec3(toWorld[3] + toWorld[1])) - origin;
    if (flipX) axisX = -axisX;
    const Affine2D toScreen{glm::mat2(axisX, axisY), origin};
    glm::vec3 scale = transform().lossyScale();
    float reach = 0.5f * glm::length(look.size + 2 * look.outlineWidth) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!context.OnScreen(toScreen({0, 0}), reach * context.Scale() + 1)) return;
    // A whole shape is its sprite's fan placed on the screen; a part of it is cut anew each time.
    auto draw = [&](const std::vector<glm::vec2>& unit, glm::vec2 extent, Color tinted, KeptMesh& whole) {
        if (fill >= 1) {
            const DrawMeshPtr& mesh = whole.Get([&] { return MakeFanMesh(unit, extent); });
            context.list.Mesh(mesh, {&toScreen, 1}, {&tinted, 1}, sortingLayer, z).order = sortingOrder;
            return;
        }
        std::vector<glm::vec2> clipped = ClipRightOf(unit, extent, cut);
        if (clipped.size() < 3) return;
        AddFan(context.list, toScreen(Average(clipped)), clipped, toScreen, tinted, sortingLayer, z).order =
            sortingOrder;
    };

    if (!look.image.empty()) {
        glm::vec2 low = toScreen({-look.size.x / 2, -look.size.y / 2});
        glm::vec2 high = toScreen({cut, look.size.y / 2});
        context.list.Image(look.image, glm::min(low, high), glm::max(low, high), color, sortingLayer, z).order =
            sortingOrder;
        return;
    }
    const auto& unit = look.shape ? ShapeOutline(*look.shape) : RectangleOutline();
    if (look.outlineWidth > 0 && look.outlineColor.a > 0)
        draw(unit, look.size + 2 * look.outlineWidth, look.outlineColor * color, look.outlineMesh);
    draw(unit, look.size, look.color * color, look.shapeMesh);
    if (look.glyph.empty()) return;
    float fontSize = look.glyphHeight * look.size.y * std::abs(scale.y) * context.Scale();
    glm::vec2 centre = toScreen({0, 0});
    // The text anchor is the top of the line.
    context.list
        .Text(look.glyph, {centre.x, centre.y + fontSize * 0.6f}, fontSize, look.glyphColor * color, TextAlign::Center,
              sortingLayer, z)
        .order = sortingOrder;
}

}  // namespace engine
