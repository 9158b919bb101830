/*
 * Answers point and segment questions about a four-cornered outline with one orientation test.
 * IsContains sends out rays, each ray is checked against the four sides, and each side check
 * compares orientations.
 */
#include "Scripts/Common/Quadrangle.h"

#include <array>
#include <limits>

namespace {

// True when p, q, r turn counterclockwise with y up, as (0,0), (1,0), (0,1) do; three points in
// line give false.
bool Orient(glm::vec2 p, glm::vec2 q, glm::vec2 r) { return (r.y - p.y) * (q.x - p.x) > (q.y - p.y) * (r.x - p.x); }

}  // namespace

Quadrangle::Quadrangle(glm::vec2 center)
    : up(center + glm::vec2{0, 1}), down(center + glm::vec2{0, -1}), left(center + glm::vec2{-1, 0}),
      right(center + glm::vec2{1, 0}) {}

Quadrangle::Quadrangle(glm::vec2 up, glm::vec2 down, glm::vec2 left, glm::vec2 right)
    : up(up), down(down), left(left), right(right) {}

bool Quadrangle::LineSegmentsIntersect(glm::vec2 lineOneA, glm::vec2 lineOneB, glm::vec2 lineTwoA,
                                       glm::vec2 lineTwoB) {
    // Both halves are needed: (3,-1)-(3,1) straddles the line through (0,0)-(2,0), but that
    // segment ends before reaching it, so the first half rejects the pair.
    return Orient(lineOneA, lineTwoA, lineTwoB) != Orient(lineOneB, lineTwoA, lineTwoB) &&
           Orient(lineOneA, lineOneB, lineTwoA) != Orient(lineOneA, lineOneB, lineTwoB);
}

bool Quadrangle::CheckLineIntersectWithShape(glm::vec2 pointOne, glm::vec2 pointTwo) const {
    return LineSegmentsIntersect(pointOne, pointTwo, right, up) || LineSegmentsIntersect(pointOne, pointTwo, up, left) ||
           LineSegmentsIntersect(pointOne, pointTwo, left, down) ||
           LineSegmentsIntersect(pointOne, pointTwo, down, right);
}

bool Quadrangle::IsContains(glm::vec2 position) const {
    constexpr float kFar = std::numeric_limits<float>::max();
    const std::array<glm::vec2, 4> directions{glm::vec2{0, 1}, glm::vec2{1, 0}, glm::vec2{0, -1}, glm::vec2{-1, 0}};
    for (glm::vec2 direction : directions) {
        // One missed ray settles it: for the diamond around (0,0), the point (2,0) fails on the
        // upward ray.
        if (!CheckLineIntersectWithShape(position, position + direction * kFar)) return false;
    }
    return true;
}

bool Quadrangle::IsIntersect(const Bounds&) const { return false; }
