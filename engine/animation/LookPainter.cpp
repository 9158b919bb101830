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

// Points on a circle of radius 0.5, the first one straight up.
std::vector<glm::vec2> Regular(int corners, float radius = 0.5f, float turn = 0) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        float angle = kPi / 2 + turn + 2 * kPi * i / corners;
        points.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<glm::vec2> RoundedSquare() {
    constexpr float half = 0.5f, corner = 0.15f;
    constexpr int steps = 5;
    const glm::vec2 centres[] = {{half - corner, half - corner},
                                 {-(half - corner), half - corner},
                                 {-(half - corner), -(half - corner)},
                                 {half - corner, -(half - corner)}};
    std::vector<glm::vec2> points;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            float angle = kPi / 2 * (c + static_cast<float>(i) / steps);
            points.push_back(centres[c] + corner * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return points;
}

std::vector<glm::vec2> Star() {
    std::vector<glm::vec2> outer = Regular(5), inner = Regular(5, 0.21f, kPi / 5);
    std::vector<glm::vec2> points;
    for (int i = 0; i < 5; ++i) {
        points.push_back(outer[i]);
        points.push_back(inner[i]);
    }
    return points;
}

std::vector<glm::vec2> MakeOutline(LookShape shape) {
    switch (shape) {
        case LookShape::Circle: return Regular(32);
        case LookShape::RoundedSquare: return RoundedSquare();
        case LookShape::Diamond: return {{0, 0.5f}, {-0.4f, 0}, {0, -0.5f}, {0.4f, 0}};
        case LookShape::Triangle: return {{0, 0.5f}, {-0.5f, -0.43f}, {0.5f, -0.43f}};
        case LookShape::Pentagon: return Regular(5);
        case LookShape::Hexagon: return Regular(6, 0.5f, kPi / 6);
        case LookShape::Octagon: return Regular(8, 0.5f, kPi / 8);
        case LookShape::Star: return Star();
    }
    return Regular(32);
}

// Unit outline of a shape, counter-clockwise around the centre, within [-0.5, 0.5] on both axes.
const std::vector<glm::vec2>& Outline(LookShape shape) {
    static const std::vector<glm::vec2> outlines[] = {
        MakeOutline(LookShape::Circle),   MakeOutline(LookShape::RoundedSquare), MakeOutline(LookShape::Diamond),
        MakeOutline(LookShape::Triangle), MakeOutline(LookShape::Pentagon),      MakeOutline(LookShape::Hexagon),
        MakeOutline(LookShape::Octagon),  MakeOutline(LookShape::Star),
    };
    return outlines[static_cast<int>(shape)];
}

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
    std::vector<DrawVertex> vertices;
    vertices.reserve(outline.size() + 2);
    vertices.push_back({frame.ToScreen({0, 0}), color});
    for (glm::vec2 point : outline) vertices.push_back({frame.ToScreen(point * scale), color});
    vertices.push_back({frame.ToScreen(outline.front() * scale), color});
    list.Polygon(std::move(vertices), frame.placement.layer, frame.placement.z);
}
}  // namespace

void DrawLook(DrawList& list, const SkeletonLook& look, const SkeletonPose& pose, const LookPlacement& placement,
              Color tint) {
    PosedFrame frame{pose, placement};
    const auto& outline = Outline(look.shape);
    Fan(list, frame, outline, 1, Shade(look.bodyColor, tint, pose.alpha));
    Fan(list, frame, outline, kAccentScale, Shade(look.accentColor, tint, pose.alpha));
    if (look.glyph.empty()) return;
    float fontSize = kGlyphHeight * std::abs(placement.size.y * pose.scale.y);
    glm::vec2 centre = frame.ToScreen({0, 0});
    // The text anchor is the top of the line.
    list.Text(look.glyph, {centre.x, centre.y + fontSize * 0.6f}, fontSize, Shade(look.bodyColor, tint, pose.alpha),
              TextAlign::Center, placement.layer, placement.z);
}

}  // namespace engine
