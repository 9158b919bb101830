/*
 * Turns the stored points into screen-space quads, one for each segment that has length on screen,
 * with discs over the inner points. Draw first measures distances along the line in world space,
 * then works out position, half width and colour per point, so neighbouring quads agree where they
 * meet.
 */
#include "engine/render/LineRenderer.h"

#include <glm/geometric.hpp>

#include "engine/tween/Lerp.h"

namespace engine {

void LineRenderer::Draw(DrawContext& context) {
    size_t count = positions_.size();
    if (count < 2) return;
    // Kept from line to line so that a crowd of beams draws without allocating.
    static std::vector<float> along;  // distance from the first point
    along.assign(count, 0);
    for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + glm::distance(positions_[i - 1], positions_[i]);
    float length = along.back();
    // All the points coincide, and t below would divide by zero.
    if (length <= 0) return;

    struct Point {
        glm::vec2 screen;
        float halfWidth;
        Color color;
    };
    static std::vector<Point> points;
    // The buffer is shared by all line renderers, so the previous line's points must go first.
    points.clear();
    float pixels = context.Scale();
    for (size_t i = 0; i < count; ++i) {
        // Points at distances 0, 1 and 4 get t 0, 0.25 and 1, however unevenly they are spaced.
        float t = along[i] / length;
        points.push_back({context.WorldToScreen(positions_[i]), Lerp(startWidth, endWidth, t) * pixels / 2,
                          Lerp(startColor, endColor, t)});
    }
    for (size_t i = 0; i + 1 < count; ++i) {
        const Point& a = points[i];
        const Point& b = points[i + 1];
        glm::vec2 along2d = b.screen - a.screen;
        float span = glm::length(along2d);
        // Both ends land on one screen position, so there is no direction to take a side from.
        if (span <= 0) continue;
        // The segment's direction turned a quarter circle and scaled to length 1, so halfWidth
        // alone sets the offset.
        glm::vec2 side = glm::vec2(-along2d.y, along2d.x) / span;
        float z = (positions_[i].z + positions_[i + 1].z) / 2;
        context.list
            .Polygon({{a.screen + side * a.halfWidth, a.color},
                      {a.screen - side * a.halfWidth, a.color},
                      {b.screen - side * b.halfWidth, b.color},
                      {b.screen + side * b.halfWidth, b.color}},
                     sortingLayer, z)
            .order = sortingOrder;
    }
    // Each disc fills the wedge two quads leave open on the outside of a bend; the line's two ends
    // stay flat.
    for (size_t i = 1; i + 1 < count; ++i)
        context.list.Circle(points[i].screen, points[i].halfWidth, points[i].color, true, sortingLayer, positions_[i].z)
            .order = sortingOrder;
}

}  // namespace engine
