/*
 * Turns a look and a pose into one mesh item on the draw list. PartFrames places the parts in unit
 * look coordinates, DrawLook carries those frames to the screen, and Shown and Shade pick the
 * layers and their colours. The mesh refers to parts and colours by number, so the frames, the
 * shown layers and the palette must keep matching orders.
 */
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
std::array<Affine2D, kLookPartCount> PartFrames(const SkeletonLook& look, const SkeletonPose& pose) {
    std::array<Affine2D, kLookPartCount> frames;
    for (int i = 0; i < kLookPartCount; ++i) {
        auto part = static_cast<LookPart>(i);
        const PartPose& moved = pose.Part(part);
        glm::vec2 pivot = look.pivots[i];
        glm::mat2 m = Turn(moved.rotation) * Stretch(moved.scale);
        // Scales and turns about the pivot, then adds the offset. With pivot (0, 0.2) and a
        // quarter turn, m * pivot is (-0.2, 0), the translation is (0.2, 0.2), and the pivot lands
        // back on (0, 0.2).
        Affine2D local{m, pivot + moved.offset - m * pivot};
        LookPart parent = ParentOf(part);
        frames[i] = parent == part ? local : frames[static_cast<int>(parent)].Then(local);
    }
    return frames;
}

bool Shown(const LookLayer& layer, const LookShow& show) {
    // Level 0 counts as 1 and level 7 as 3, so only the lowest three bits of levels matter here.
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
              Color tint, const LookShow& show, LookMeshes* meshes) {
    // Written as a negation so that a NaN alpha draws nothing either.
    if (!(pose.alpha > 0) || look.layers.empty()) return;
    float growth = 1 + kGrowthPerLevel * static_cast<float>(std::clamp(show.level, 1, kLookLevels) - 1);
    // The placement's size is applied last, so a negative width mirrors the turned pose as a
    // whole.
    Affine2D whole{Stretch(placement.size) * Turn(pose.rotation) * Stretch(pose.scale * growth),
                   placement.centre + placement.size * pose.offset};
    std::array<Affine2D, kLookPartCount> frames = PartFrames(look, pose);
    std::array<Affine2D, kLookPartCount> toScreen;
    for (int i = 0; i < kLookPartCount; ++i) toScreen[i] = whole.Then(frames[i]);

    // Kept from look to look so a crowd draws without allocating.
    static std::vector<const LookLayer*> shown;
    static std::vector<Color> palette;
    shown.clear();
    // Index 0 colours the rims; the fills follow in the order of shown, as MakeLookMesh numbers
    // them. The rim takes no flash, so the outline keeps its colour while a hit whitens the fills.
    palette.assign(1, Shade(look.rimColor, tint, pose.alpha, 0));
    uint64_t shownBits = 0;
    for (size_t i = 0; i < look.layers.size(); ++i) {
        const LookLayer& layer = look.layers[i];
        if (!Shown(layer, show)) continue;
        shown.push_back(&layer);
        palette.push_back(Shade(layer.color, tint, pose.alpha, show.flash));
        // Shifting a 64-bit value by 64 or more is undefined; the bits left out do no harm, as
        // such looks bypass the kept meshes.
        if (i < LookMeshes::kMostLayers) shownBits |= uint64_t(1) << i;
    }
    bool kept = meshes && look.layers.size() <= LookMeshes::kMostLayers;
    DrawMeshPtr mesh = kept ? meshes->For(shownBits, shown) : MakeLookMesh(shown);
    list.Mesh(std::move(mesh), toScreen, palette, placement.layer, placement.z).order = placement.order;
}

}  // namespace engine
