/*
 * Builds convex outlines as clockwise point loops and turns them into triangles appended to a
 * mesh, with uvs taken from each point's place in a given area. Soft edges are extra bands that
 * fade to zero alpha on a copy of the loop moved along its mitres. That makes the clockwise order
 * essential, and the two loops of a band must have equal point counts.
 */
#include "engine/ui/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include <glm/geometric.hpp>

namespace engine::shape {
namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

glm::vec2 UvOf(glm::vec2 p, const Rect& area) {
    return {area.width != 0 ? (p.x - area.x) / area.width : 0, area.height != 0 ? (p.y - area.y) / area.height : 0};
}

int Add(UiMesh& mesh, glm::vec2 p, Color32 color, const Rect& uvArea) {
    return mesh.AddVertex({p, color, UvOf(p, uvArea)});
}

glm::vec2 EdgeNormal(glm::vec2 from, glm::vec2 to) {
    // The points must differ, as a zero vector has no direction; OutwardMitres skips repeated
    // neighbours for this reason.
    glm::vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};  // outward, for a clockwise outline
}

// How far and where each point of a clockwise outline moves so that every edge moves outwards by
// one unit (a mitre), taking neighbours that lie apart from the point (plain corners repeat points).
std::vector<glm::vec2> OutwardMitres(const std::vector<glm::vec2>& outline) {
    size_t n = outline.size();
    std::vector<glm::vec2> mitres(n, glm::vec2(0));
    for (size_t i = 0; i < n; ++i) {
        size_t before = (i + n - 1) % n, after = (i + 1) % n;
        while (before != i && outline[before] == outline[i]) before = (before + n - 1) % n;
        while (after != i && outline[after] == outline[i]) after = (after + 1) % n;
        // Every point of the outline coincides with this one, so there is no edge to move and the
        // mitre stays zero.
        if (before == i || after == i) continue;
        glm::vec2 n1 = EdgeNormal(outline[before], outline[i]), n2 = EdgeNormal(outline[i], outline[after]);
        // At a square corner with normals (-1, 0) and (0, 1) the divisor is 1 and the point moves
        // by (-1, 1); on a straight run the sum 2n is divided by 2. The floor of 0.25 keeps spikes
        // at sharp points below 3 units and avoids dividing by zero where the outline doubles
        // back.
        mitres[i] = (n1 + n2) / std::max(1 + glm::dot(n1, n2), 0.25f);
    }
    return mitres;
}

// Quads between two loops of equal length: from edge colour to the other loop's colour.
void Band(UiMesh& mesh, const std::vector<glm::vec2>& from, Color32 fromColor, const std::vector<glm::vec2>& to,
          Color32 toColor, const Rect& uvArea) {
    size_t n = from.size();
    int base = static_cast<int>(mesh.vertices.size());
    for (size_t i = 0; i < n; ++i) {
        Add(mesh, from[i], fromColor, uvArea);
        Add(mesh, to[i], toColor, uvArea);
    }
    for (size_t i = 0; i < n; ++i) {
        // The loops' vertices alternate, so point i sits at base + 2i and its partner one after
        // it. The modulo joins the last quad to the first.
        int a = base + 2 * static_cast<int>(i), b = base + 2 * static_cast<int>((i + 1) % n);
        mesh.AddTriangle(a, a + 1, b + 1);
        mesh.AddTriangle(b + 1, b, a);
    }
}

std::vector<glm::vec2> Offset(const std::vector<glm::vec2>& outline, float distance) {
    std::vector<glm::vec2> mitres = OutwardMitres(outline);
    std::vector<glm::vec2> moved(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) moved[i] = outline[i] + mitres[i] * distance;
    return moved;
}

// Keeps the red, green and blue so that only alpha changes across a band.
Color32 Transparent(Color32 color) { return {color.r, color.g, color.b, 0}; }

// Where the ray from centre at this angle leaves the convex outline.
std::optional<glm::vec2> Exit(const std::vector<glm::vec2>& outline, glm::vec2 centre, float degrees) {
    glm::vec2 d{std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)};
    std::optional<glm::vec2> best;
    float bestT = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], e = outline[(i + 1) % outline.size()] - a;
        // Solves centre + d * t = a + e * u with cross products. A zero denominator means the edge
        // is parallel to the ray or has no length.
        float denom = d.x * e.y - d.y * e.x;
        if (denom == 0) continue;
        glm::vec2 w = a - centre;
        float t = (w.x * e.y - w.y * e.x) / denom;
        float u = (w.x * d.y - w.y * d.x) / denom;
        if (t < 0 || u < 0 || u > 1) continue;
        // The farthest hit wins: with the centre on the outline itself, the ray also meets an edge
        // at t = 0, which is not where it leaves.
        if (!best || t > bestT) {
            best = centre + d * t;
            bestT = t;
        }
    }
    return best;
}

}  // namespace

int SegmentsFor(float radiusPixels) {
    if (radiusPixels <= 0) return 0;
    // A radius of 20 gives ceil(6.67) = 7 segments; small radii get at least 2, and those above 45
    // get 16.
    return std::clamp(static_cast<int>(std::ceil(radiusPixels / 3)), 2, 16);
}

std::vector<glm::vec2> RoundedRect(const Rect& area, float radius, int segmentsPerCorner) {
    // Limits the radius to half the shorter side so that corners cannot overlap. The area's sizes
    // must not be negative, since std::clamp needs its upper bound at or above the lower.
    float r = std::clamp(radius, 0.0f, std::min(area.width, area.height) / 2);
    struct Corner {
        glm::vec2 centre;
        float startDegrees;
    };
    const Corner corners[] = {{{area.xMin() + r, area.yMin() + r}, 270},
                              {{area.xMin() + r, area.yMax() - r}, 180},
                              {{area.xMax() - r, area.yMax() - r}, 90},
                              {{area.xMax() - r, area.yMin() + r}, 0}};
    std::vector<glm::vec2> outline;
    for (const Corner& corner : corners)
        for (int step = 0; step <= segmentsPerCorner; ++step) {
            // With no segments each corner is one point at the middle of its arc, which is the
            // exact corner when r is 0. Otherwise it has segmentsPerCorner + 1 points, so two
            // outlines with the same count can be paired by FillRing.
            float fraction = segmentsPerCorner > 0 ? static_cast<float>(step) / segmentsPerCorner : 0.5f;
            float angle = (corner.startDegrees - 90 * fraction) * kDegrees;
            outline.push_back(corner.centre + r * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    return outline;
}

// Keeps the side where dot(p, normal) <= limit; the result may be empty, which the fill functions
// accept.
std::vector<glm::vec2> ClipConvex(const std::vector<glm::vec2>& outline, glm::vec2 normal, float limit) {
    std::vector<glm::vec2> kept;
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        float da = glm::dot(a, normal) - limit, db = glm::dot(b, normal) - limit;
        if (da <= 0) kept.push_back(a);
        // From x = 0 to x = 10 with normal (1, 0) and limit 4, da is -4 and db is 6, so the cut
        // lies at 4 / 10 of the edge. Strict comparisons keep a point lying on the line from being
        // added twice.
        if ((da < 0 && db > 0) || (da > 0 && db < 0)) kept.push_back(a + (b - a) * (da / (da - db)));
    }
    return kept;
}

void FillConvex(UiMesh& mesh, const std::vector<glm::vec2>& outline, Color32 color, const Rect& uvArea,
                float feather) {
    if (outline.size() < 3) return;
    int base = static_cast<int>(mesh.vertices.size());
    for (glm::vec2 p : outline) Add(mesh, p, color, uvArea);
    // A fan from the first point, which covers the shape correctly only because it is convex.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) mesh.AddTriangle(base, base + i, base + i + 1);
    if (feather > 0) Band(mesh, outline, color, Offset(outline, feather), Transparent(color), uvArea);
}

void FillRing(UiMesh& mesh, const std::vector<glm::vec2>& outer, const std::vector<glm::vec2>& inner, Color32 color,
              const Rect& uvArea, float feather) {
    if (outer.size() < 3 || inner.size() != outer.size()) return;
    Band(mesh, outer, color, inner, color, uvArea);
    if (feather > 0) {
        Band(mesh, outer, color, Offset(outer, feather), Transparent(color), uvArea);
        // The negative distance moves the inner loop into the hole, so that edge fades away from
        // the ring.
        Band(mesh, inner, color, Offset(inner, -feather), Transparent(color), uvArea);
    }
}

// A positive sweep runs counterclockwise from startDegrees, a negative one clockwise. The centre
// should lie in or on the outline, as the fan radiates from it.
void FillSector(UiMesh& mesh, const std::vector<glm::vec2>& outline, glm::vec2 centre, float startDegrees,
                float sweepDegrees, Color32 color, const Rect& uvArea) {
    float sweep = std::clamp(sweepDegrees, -360.0f, 360.0f);
    if (outline.size() < 3 || sweep == 0) return;
    // The outline's points that lie within the sweep, ordered along it.
    std::vector<std::pair<float, glm::vec2>> inside;
    for (glm::vec2 p : outline) {
        if (p == centre) continue;
        float angle = std::atan2(p.y - centre.y, p.x - centre.x) / kDegrees;
        // Degrees travelled from the start in the sweep's direction: start 90 and angle -170 give
        // (-260 + 720) mod 360 = 100. Adding 720 keeps the operand of fmod from going negative for
        // starts within 540 either way.
        float along = std::fmod((sweep > 0 ? angle - startDegrees : startDegrees - angle) + 720.0f, 360.0f);
        // Both ends are left out because Exit supplies the points there.
        if (along > 0 && along < std::abs(sweep)) inside.emplace_back(along, p);
    }
    // The outline runs clockwise from an arbitrary corner, so without sorting the fan's triangles
    // could overlap.
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::optional<glm::vec2> first = Exit(outline, centre, startDegrees);
    std::optional<glm::vec2> last = Exit(outline, centre, startDegrees + sweep);
    // Checked before the first vertex is added, so a failed sector leaves the mesh unchanged.
    if (!first || !last) return;
    int hub = Add(mesh, centre, color, uvArea);
    std::vector<int> rim{Add(mesh, *first, color, uvArea)};
    for (const auto& entry : inside) rim.push_back(Add(mesh, entry.second, color, uvArea));
    rim.push_back(Add(mesh, *last, color, uvArea));
    for (size_t i = 0; i + 1 < rim.size(); ++i) mesh.AddTriangle(hub, rim[i], rim[i + 1]);
}

}  // namespace engine::shape
