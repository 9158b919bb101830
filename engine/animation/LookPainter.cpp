#include "engine/animation/LookPainter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kAccentScale = 0.55f;
constexpr float kGlyphHeight = 0.35f;  // of the look's size

struct PosedFrame {
    const SkeletonPose& pose;
    const LookPlacement& placement;
    float cosine = std::cos(pose.rotation * kPi / 180);
    float sine = std::sin(pose.rotation * kPi / 180);

    // A point of the unit look, posed, in screen pixels.
    glm::vec2 ToScreen(glm::vec2 local) const {
        glm::vec2 scaled = local * pose.scale;
        glm::vec2 turned{scaled.x * cosine - scaled.y * sine, scaled.x * sine + scaled.y * cosine};
        return placement.centre + (turned + pose.offset) * placement.size;
    }
};

Color Shade(Color color, Color tint, float alpha) {
    Color shaded = color * tint;
    shaded.a *= alpha;
    return shaded;
}

void Fan(DrawList& list, const PosedFrame& frame, const std::vector<glm::vec2>& outline, float scale, Color color) {
    auto toScreen = [&](glm::vec2 point) { return frame.ToScreen(point * scale); };
    AddFan(list, frame.ToScreen({0, 0}), outline, toScreen, color, frame.placement.layer, frame.placement.z).order =
        frame.placement.order;
}
}  // namespace

void DrawLook(DrawList& list, const SkeletonLook& look, const SkeletonPose& pose, const LookPlacement& placement,
              Color tint) {
    PosedFrame frame{pose, placement};
    const auto& outline = ShapeOutline(look.shape);
    Fan(list, frame, outline, 1, Shade(look.bodyColor, tint, pose.alpha));
    Fan(list, frame, outline, kAccentScale, Shade(look.accentColor, tint, pose.alpha));
    if (look.glyph.empty()) return;
    float fontSize = kGlyphHeight * std::abs(placement.size.y * pose.scale.y);
    glm::vec2 centre = frame.ToScreen({0, 0});
    // The text anchor is the top of the line.
    list.Text(look.glyph, {centre.x, centre.y + fontSize * 0.6f}, fontSize, Shade(look.bodyColor, tint, pose.alpha),
              TextAlign::Center, placement.layer, placement.z)
        .order = placement.order;
}

}  // namespace engine
