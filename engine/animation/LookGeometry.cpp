/*
 * Builds closed outlines for simple shapes and turns an outline into a drawable layer: a fill made
 * of triangles and an optional rim around it. The shape functions only produce points; MakeLayer
 * drops the useless ones, makes the order counter-clockwise, cuts the fill and then grows the rim.
 * That order matters, since both the ear test and the outward direction of the rim rely on
 * counter-clockwise points. Triangles are index triples into the layer's outline, and rim points
 * match outline points one to one.
 */
#include "engine/animation/LookGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {
namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kFullCircleSegments = 28;
constexpr int kCornerSegments = 5;
constexpr float kMaxMiter = 2.5f;  // of the rim width, so sharp tips do not spike

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones. The unit
// square from (0,0) by way of (1,0) gives (0 + 1 + 1 + 0) / 2 = 1.
float SignedArea(const std::vector<glm::vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

// Points of an arc around centre from angle `from` to `to` (radians), both ends included.
void AddArc(std::vector<glm::vec2>& points, glm::vec2 centre, float radius, float from, float to, int segments) {
    for (int i = 0; i <= segments; ++i) {
        float angle = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
    }
}

// Without repeated points and points in line with their neighbours, which no ear can be cut at.
std::vector<glm::vec2> WithoutStraightPoints(std::vector<glm::vec2> outline) {
    bool removed = true;
    // Removing a point can put its neighbours in line, and the scan steps over the point that
    // slides into the gap, so passes repeat until one removes nothing. Three points are always
    // left alone.
    while (removed && outline.size() > 3) {
        removed = false;
        for (size_t i = 0; i < outline.size() && outline.size() > 3; ++i) {
            size_t n = outline.size();
            glm::vec2 before = outline[(i + n - 1) % n], here = outline[i], after = outline[(i + 1) % n];
            // A zero cross product also occurs where the outline doubles back on itself; the dot
            // product is negative there, and such a tip is kept. A repeated point gives 0 for both
            // and goes.
            if (std::abs(Cross(here - before, after - here)) < 1e-9f && glm::dot(here - before, after - here) >= 0) {
                outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
            }
        }
    }
    return outline;
}

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Needs a, b, c counter-clockwise. Points on an edge count as inside.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; empty when it gets stuck.
std::vector<int> Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<int> left(outline.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<int> triangles;
    size_t misses = 0;
    // After a cut the index stays put, as the next corner has moved into its place; it advances
    // only on a miss.
    for (size_t i = 0; left.size() > 3;) {
        size_t n = left.size();
        int a = left[(i + n - 1) % n], b = left[i % n], c = left[(i + 1) % n];
        // Only a corner that turns left can be an ear; it is then ruled out if another remaining
        // point lies in its triangle.
        bool ear = Cross(outline[b] - outline[a], outline[c] - outline[b]) > 0;
        for (size_t j = 0; ear && j < n; ++j) {
            int p = left[j];
            if (p != a && p != b && p != c && InTriangle(outline[p], outline[a], outline[b], outline[c])) ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
            misses = 0;
        } else {
            i = (i + 1) % n;
            // More misses in a row than there are points means a full round found no ear, so the
            // loop would never end.
            if (++misses > n) return {};
        }
    }
    if (left.size() == 3) triangles.insert(triangles.end(), {left[0], left[1], left[2]});
    return triangles;
}

// Each point pushed out along the bisector of its two edges, keeping edges rimWidth apart.
std::vector<glm::vec2> Grow(const std::vector<glm::vec2>& outline, float rimWidth) {
    std::vector<glm::vec2> rim(outline.size());
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        glm::vec2 before = outline[(i + n - 1) % n], here = outline[i], after = outline[(i + 1) % n];
        auto outward = [](glm::vec2 from, glm::vec2 to) {
            // The edge turned a quarter clockwise, which points out of a counter-clockwise
            // outline: a bottom edge going (1,0) gives (0,-1). An edge of no length adds nothing.
            glm::vec2 edge = to - from;
            float length = glm::length(edge);
            return length > 0 ? glm::vec2(edge.y, -edge.x) / length : glm::vec2(0);
        };
        glm::vec2 normal = outward(before, here) + outward(here, after);
        float length = glm::length(normal);
        // The two normals cancel where the outline turns straight back, leaving no direction to
        // push in.
        if (length < 1e-4f) {
            rim[i] = here;
            continue;
        }
        normal /= length;
        // Moving along the bisector needs more than the rim width to keep the edges that far
        // apart. At a square corner the dot product is about 0.707, so the point moves 1.41
        // widths; the lower bound of 0.4 caps this at 2.5.
        float along = std::max(glm::dot(normal, outward(here, after)), 1 / kMaxMiter);
        rim[i] = here + normal * (rimWidth / along);
    }
    return rim;
}
}  // namespace

std::vector<glm::vec2> EllipseOutline(glm::vec2 centre, glm::vec2 radii, float rotationDegrees) {
    float turn = rotationDegrees * kTau / 360;
    float c = std::cos(turn), s = std::sin(turn);
    std::vector<glm::vec2> points;
    // Stops one short of the full turn, so the first point is not repeated at the end.
    for (int i = 0; i < kFullCircleSegments; ++i) {
        float angle = kTau * static_cast<float>(i) / kFullCircleSegments;
        glm::vec2 p = radii * glm::vec2(std::cos(angle), std::sin(angle));
        points.push_back(centre + glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c));
    }
    return points;
}

std::vector<glm::vec2> RoundedRectOutline(glm::vec2 min, glm::vec2 max, float corner) {
    // Neither side may be negative, as std::clamp needs an upper bound of at least 0. A 4 by 2
    // rectangle asked for a corner of 3 gets 1, which makes its short sides half circles.
    corner = std::clamp(corner, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
    if (corner <= 0) return {min, {max.x, min.y}, max, {min.x, max.y}};
    std::vector<glm::vec2> points;
    float quarter = kTau / 4;
    // The arcs run from the lower right corner counter-clockwise, and the straight sides are
    // simply the gaps between one arc's end and the next one's start.
    AddArc(points, {max.x - corner, min.y + corner}, corner, -quarter, 0, kCornerSegments);
    AddArc(points, {max.x - corner, max.y - corner}, corner, 0, quarter, kCornerSegments);
    AddArc(points, {min.x + corner, max.y - corner}, corner, quarter, 2 * quarter, kCornerSegments);
    AddArc(points, {min.x + corner, min.y + corner}, corner, 2 * quarter, 3 * quarter, kCornerSegments);
    return points;
}

std::vector<glm::vec2> CapsuleOutline(glm::vec2 from, glm::vec2 to, float width) {
    glm::vec2 along = to - from;
    float heading = std::atan2(along.y, along.x);
    // A quarter turn to either side of the heading, so each cap is a half circle. When both ends
    // coincide the two caps close into a circle.
    float half = kTau / 4;
    std::vector<glm::vec2> points;
    AddArc(points, to, width / 2, heading - half, heading + half, kCornerSegments * 2);
    AddArc(points, from, width / 2, heading + half, heading + 3 * half, kCornerSegments * 2);
    return points;
}

LookLayer MakeLayer(LookPart part, Color color, std::vector<glm::vec2> outline, float rimWidth) {
    LookLayer layer;
    layer.part = part;
    layer.color = color;
    outline = WithoutStraightPoints(std::move(outline));
    if (outline.size() >= 3 && SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    // Outlines with too few points or almost no area get no triangles, and therefore no rim
    // either.
    if (outline.size() >= 3 && SignedArea(outline) > 1e-7f) layer.triangles = Triangulate(outline);
    if (rimWidth > 0 && !layer.triangles.empty()) layer.rim = Grow(outline, rimWidth);
    // Moved only now, because the triangles and the rim are both worked out from it.
    layer.outline = std::move(outline);
    return layer;
}

}  // namespace engine
