#pragma once
// Corners and z-axis rotation of an axis-aligned box.
#include <array>
#include <optional>

#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"

class BoundsExtensions {
public:
    // Min corner first, x varying fastest, then y, then z.
    static std::array<glm::vec3, 8> GetBoundsCorners(const Bounds& bounds);
    // The smallest axis-aligned box around the box's corners turned about z (positive: x toward y)
    // around pivot, or around the box's centre when no pivot is given.
    static Bounds RotateBounds(const Bounds& bounds, float angleDegrees, std::optional<glm::vec3> pivot = {});
};
