/*
 * Works through the eight corners of a box: each is turned about z, and the extremes of the
 * results give the new box.
 */
#include "Scripts/Common/BoundsExtensions.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

std::array<glm::vec3, 8> BoundsExtensions::GetBoundsCorners(const Bounds& bounds) {
    glm::vec3 lo = bounds.min();
    glm::vec3 hi = bounds.max();
    return {glm::vec3{lo.x, lo.y, lo.z}, glm::vec3{hi.x, lo.y, lo.z}, glm::vec3{lo.x, hi.y, lo.z},
            glm::vec3{hi.x, hi.y, lo.z}, glm::vec3{lo.x, lo.y, hi.z}, glm::vec3{hi.x, lo.y, hi.z},
            glm::vec3{lo.x, hi.y, hi.z}, glm::vec3{hi.x, hi.y, hi.z}};
}

// A 4 by 2 box turned 90 degrees becomes 2 by 4; at 45 degrees both sides are about 4.24. The
// result encloses the turned box, so turning it back does not restore the original.
Bounds BoundsExtensions::RotateBounds(const Bounds& bounds, float angleDegrees, std::optional<glm::vec3> pivot) {
    glm::vec3 p = pivot.value_or(bounds.center);
    float radians = glm::radians(angleDegrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    bool first = true;
    glm::vec3 lo{0}, hi{0};
    for (glm::vec3 corner : GetBoundsCorners(bounds)) {
        glm::vec3 d = corner - p;
        glm::vec3 turned = p + glm::vec3{c * d.x - s * d.y, s * d.x + c * d.y, d.z};
        // The first corner seeds both extremes; starting from zero would pull the origin into the
        // box.
        lo = first ? turned : glm::min(lo, turned);
        hi = first ? turned : glm::max(hi, turned);
        first = false;
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}
