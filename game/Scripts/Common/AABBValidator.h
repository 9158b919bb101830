#pragma once
// Finite-value checks: a box or rectangle with an infinite or not-a-number part breaks any maths on it.
#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"

namespace engine {
class RectTransform;
}

class AABBValidator {
public:
    static bool IsFloatValid(float value);
    static bool IsVector3Valid(glm::vec3 v);
    static bool IsAABBValid(const Bounds& bounds);
    // False for a missing rectangle.
    static bool IsRectTransformAABBValid(const engine::RectTransform* rt);
};
