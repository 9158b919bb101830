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

// One character's triangles, gathered before they go into the list as one polygon; kept from
// look to look so a crowd draws without allocating.
struct Shapes {
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;

    void Add(const std::vector<glm::vec2>& points, const std::vector<int>& triangles, const Affine& toScreen,
             Color color) {
        int first = static_cast<int>(vertices.size());
        for (glm::vec2 point : points) vertices.push_back({toScreen(point), color});
        for (int index : triangles) indices.push_back(first + index);
    }
};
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

    static Shapes shapes;
    shapes.vertices.clear();
    shapes.indices.clear();
    Color rim = Shade(look.rimColor, tint, pose.alpha, 0);
    for (const LookLayer& layer : look.layers)
        if (!layer.rim.empty() && Shown(layer, show))
            shapes.Add(layer.rim, layer.triangles, toScreen[static_cast<int>(layer.part)], rim);
    for (const LookLayer& layer : look.layers)
        if (Shown(layer, show))
            shapes.Add(layer.outline, layer.triangles, toScreen[static_cast<int>(layer.part)],
                       Shade(layer.color, tint, pose.alpha, show.flash));
    DrawItem& item = list.Polygon(shapes.vertices, shapes.indices, {}, placement.layer, placement.z);
    item.order = placement.order;
}

}  // namespace engine
