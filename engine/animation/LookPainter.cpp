#include "engine/animation/LookPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <glm/mat2x2.hpp>

namespace engine {
namespace {
constexpr float kDegrees = std::numbers::pi_v<float> / 180;
constexpr float kGrowthPerLevel = 0.05f;  // a merged piece stands a little taller

struct Affine {
    glm::mat2 m{1};
    glm::vec2 t{0};

    glm::vec2 operator()(glm::vec2 p) const { return m * p + t; }
    Affine Then(const Affine& inner) const { return {m * inner.m, m * inner.t + t}; }
};

glm::mat2 Turn(float degrees) {
    float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    return {c, s, -s, c};  // column-major
}

glm::mat2 Stretch(glm::vec2 scale) { return {scale.x, 0, 0, scale.y}; }

LookPart ParentOf(LookPart part) {
    switch (part) {
        case LookPart::Head:
        case LookPart::ArmBack:
        case LookPart::ArmFront: return LookPart::Body;
        case LookPart::Weapon: return LookPart::ArmFront;
        default: return part;  // on the root
    }
}

// Each part's placement in unit look coordinates; parents come before their children in LookPart.
std::array<Affine, kLookPartCount> PartFrames(const SkeletonLook& look, const SkeletonPose& pose) {
    std::array<Affine, kLookPartCount> frames;
    for (int i = 0; i < kLookPartCount; ++i) {
        auto part = static_cast<LookPart>(i);
        const PartPose& moved = pose.Part(part);
        glm::vec2 pivot = look.pivots[i];
        glm::mat2 m = Turn(moved.rotation) * Stretch(moved.scale);
        Affine local{m, pivot + moved.offset - m * pivot};
        LookPart parent = ParentOf(part);
        frames[i] = parent == part ? local : frames[static_cast<int>(parent)].Then(local);
    }
    return frames;
}

bool Shown(const LookLayer& layer, const LookShow& show) {
    int bit = std::clamp(show.level, 1, kLookLevels) - 1;
    if (!((layer.levels >> bit) & 1u)) return false;
    auto listed = [&](const std::vector<std::string>& names) {
        return std::find(names.begin(), names.end(), show.animation) != names.end();
    };
    if (!layer.shownIn.empty() && !listed(layer.shownIn)) return false;
    return !listed(layer.hiddenIn);
}

Color Shade(Color color, Color tint, float alpha, float flash) {
    Color shaded = color * tint;
    shaded.r += (1 - shaded.r) * flash;
    shaded.g += (1 - shaded.g) * flash;
    shaded.b += (1 - shaded.b) * flash;
    shaded.a *= alpha;
    return shaded;
}

}  // namespace

void DrawLook(DrawList& list, const SkeletonLook& look, const SkeletonPose& pose, const LookPlacement& placement,
              Color tint, const LookShow& show) {
    if (!(pose.alpha > 0) || look.layers.empty()) return;
    float growth = 1 + kGrowthPerLevel * static_cast<float>(std::clamp(show.level, 1, kLookLevels) - 1);
    Affine whole{Stretch(placement.size) * Turn(pose.rotation) * Stretch(pose.scale * growth),
                 placement.centre + placement.size * pose.offset};
    std::array<Affine, kLookPartCount> frames = PartFrames(look, pose);
    std::array<Affine, kLookPartCount> toScreen;
    for (int i = 0; i < kLookPartCount; ++i) toScreen[i] = whole.Then(frames[i]);

    // The triangles are numbered first so that the vertices go straight into the list's pool; kept
    // from look to look so a crowd draws without allocating.
    static std::vector<const LookLayer*> shown;
    static std::vector<int> indices;
    shown.clear();
    indices.clear();
    for (const LookLayer& layer : look.layers)
        if (Shown(layer, show)) shown.push_back(&layer);
    int count = 0;
    auto number = [&](size_t points, const std::vector<int>& triangles) {
        for (int index : triangles) indices.push_back(count + index);
        count += static_cast<int>(points);
    };
    for (const LookLayer* layer : shown)
        if (!layer->rim.empty()) number(layer->rim.size(), layer->triangles);
    for (const LookLayer* layer : shown) number(layer->outline.size(), layer->triangles);

    DrawItem& item = list.NewPolygon(count, indices, {}, placement.layer, placement.z);
    DrawVertex* vertex = list.Vertices(item).data();
    auto place = [&](const std::vector<glm::vec2>& points, LookPart part, Color color) {
        const Affine& map = toScreen[static_cast<int>(part)];
        for (glm::vec2 point : points) *vertex++ = {map(point), color};
    };
    Color rim = Shade(look.rimColor, tint, pose.alpha, 0);
    for (const LookLayer* layer : shown)
        if (!layer->rim.empty()) place(layer->rim, layer->part, rim);
    for (const LookLayer* layer : shown)
        place(layer->outline, layer->part, Shade(layer->color, tint, pose.alpha, show.flash));
    item.order = placement.order;
}

}  // namespace engine
