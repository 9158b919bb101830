/*
 * Builds the unit outlines once, looks them up by shape or by name, and turns them into filled
 * fans. MakeOutline computes the points for a shape, mostly through Regular, and ShapeOutline
 * keeps the results in a table for the rest of the run. MakeFanMesh bakes an outline into a
 * reusable mesh, while AddFan writes one straight into a draw list.
 */
#include "engine/render/Shapes.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// The spellings LookShapeFromName accepts, matched exactly and with case. A new shape needs a row
// here and a larger array size.
constexpr std::array<std::pair<std::string_view, LookShape>, 8> kNames{{
    {"Circle", LookShape::Circle},
    {"RoundedSquare", LookShape::RoundedSquare},
    {"Diamond", LookShape::Diamond},
    {"Triangle", LookShape::Triangle},
    {"Pentagon", LookShape::Pentagon},
    {"Hexagon", LookShape::Hexagon},
    {"Octagon", LookShape::Octagon},
    {"Star", LookShape::Star},
}};

// Points on a circle of radius 0.5, the first one straight up.
std::vector<glm::vec2> Regular(int corners, float radius = 0.5f, float turn = 0) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < corners; ++i) {
        // Angles grow counter-clockwise from straight up: with 5 corners and no turn they are 90,
        // 162, 234, 306 and 378 degrees.
        float angle = kPi / 2 + turn + 2 * kPi * i / corners;
        points.push_back(radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

std::vector<glm::vec2> RoundedSquare() {
    constexpr float half = 0.5f, corner = 0.15f;
    constexpr int steps = 5;
    // Arc centres, counter-clockwise from the upper right, at 0.35 from each axis, so that 0.35 +
    // 0.15 reaches the 0.5 limit.
    const glm::vec2 centres[] = {{half - corner, half - corner},
                                 {-(half - corner), half - corner},
                                 {-(half - corner), -(half - corner)},
                                 {half - corner, -(half - corner)}};
    std::vector<glm::vec2> points;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= steps; ++i) {
            // Arc c sweeps from c to c + 1 quarter turns in 6 points, 24 in all. The next arc
            // starts at the angle where this one ends, so the joins between them are the straight
            // sides. The cast keeps i / steps from being an integer division.
            float angle = kPi / 2 * (c + static_cast<float>(i) / steps);
            points.push_back(centres[c] + corner * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return points;
}

std::vector<glm::vec2> Star() {
    // Outer points are 72 degrees apart; the turn of 36 degrees puts each inner point midway
    // between two of them, so taking them in turn walks the rim counter-clockwise.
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
        // Turned by half a corner step, so a flat edge rather than a corner faces up: the corners
        // fall at 120, 180, 240, 300, 0 and 60 degrees. The octagon does the same.
        case LookShape::Hexagon: return Regular(6, 0.5f, kPi / 6);
        case LookShape::Octagon: return Regular(8, 0.5f, kPi / 8);
        case LookShape::Star: return Star();
    }
    return Regular(32);
}
}  // namespace

std::optional<LookShape> LookShapeFromName(std::string_view name) {
    for (const auto& [text, shape] : kNames)
        if (text == name) return shape;
    return std::nullopt;
}

const std::vector<glm::vec2>& ShapeOutline(LookShape shape) {
    // The rows must follow the order of LookShape, whose value is the index: Diamond is 2 and
    // reads the third row.
    static const std::vector<glm::vec2> outlines[] = {
        MakeOutline(LookShape::Circle),   MakeOutline(LookShape::RoundedSquare), MakeOutline(LookShape::Diamond),
        MakeOutline(LookShape::Triangle), MakeOutline(LookShape::Pentagon),      MakeOutline(LookShape::Hexagon),
        MakeOutline(LookShape::Octagon),  MakeOutline(LookShape::Star),
    };
    return outlines[static_cast<int>(shape)];
}

const std::vector<glm::vec2>& RectangleOutline() {
    static const std::vector<glm::vec2> square{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    return square;
}

DrawMeshPtr MakeFanMesh(const std::vector<glm::vec2>& outline, glm::vec2 extent) {
    std::vector<glm::vec2> points{glm::vec2(0)};
    for (glm::vec2 point : outline) points.push_back(point * extent);
    // Repeating the first rim point closes the fan: a rectangle gives 6 points, the centre, 4
    // corners and the first corner again. An empty outline has no points[1] and leaves the centre
    // alone.
    if (!outline.empty()) points.push_back(points[1]);
    auto mesh = std::make_shared<DrawMesh>();
    mesh->AddRun(points, {}, 0, 0);
    return mesh;
}

DrawItem& AddFan(DrawList& list, glm::vec2 centre, const std::vector<glm::vec2>& outline, Color color, int layer,
                 float z) {
    return AddFan(list, centre, outline, [](glm::vec2 point) { return point; }, color, layer, z);
}

}  // namespace engine
