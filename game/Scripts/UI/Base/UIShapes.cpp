/*
 * Builds a rounded rectangle as a ring of corner arc points and fills it with a fan from the
 * middle, which works because the outline is convex.
 */
#include "Scripts/UI/Base/UIShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/Shapes.h"

namespace {
constexpr int kCornerSteps = 6;
}  // namespace

void DrawRoundedRect(engine::DrawList& list, glm::vec2 min, glm::vec2 max, float radius, engine::Color color,
                     int layer) {
    // max must not lie below min, since std::clamp needs an upper bound of at least 0. A 100 x 40
    // box with radius 30 gets 20, so its short sides become half circles.
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
    // Corner centres counter-clockwise from the lower right, each sweeping its own quarter.
    const glm::vec2 centres[] = {{max.x - radius, min.y + radius},
                                 {max.x - radius, max.y - radius},
                                 {min.x + radius, max.y - radius},
                                 {min.x + radius, min.y + radius}};
    std::vector<glm::vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            // Corner 0 sweeps from -90 to 0 degrees and corner 1 from 0 to 90, in 15 degree steps.
            // Both ends are included, and the straight sides are the gaps between neighbouring
            // arcs.
            float angle = (corner - 1 + static_cast<float>(step) / kCornerSteps) * std::numbers::pi_v<float> / 2;
            outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    }
    engine::AddFan(list, (min + max) / 2.0f, outline, color, layer, 0);
}
