/*
 * Tests values for being finite, building up from one float to a vector, a box and a UI rectangle.
 */
#include "Scripts/Common/AABBValidator.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

bool AABBValidator::IsFloatValid(float value) { return std::isfinite(value); }

bool AABBValidator::IsVector3Valid(glm::vec3 v) {
    return IsFloatValid(v.x) && IsFloatValid(v.y) && IsFloatValid(v.z);
}

// Only finiteness counts: a box with zero or negative extents passes.
bool AABBValidator::IsAABBValid(const Bounds& bounds) {
    return IsVector3Valid(bounds.center) && IsVector3Valid(bounds.extents());
}

bool AABBValidator::IsRectTransformAABBValid(const engine::RectTransform* rt) {
    if (rt == nullptr) return false;
    engine::Rect rect = rt->rect();
    // The rectangle and its transform are both tested, since finite edges can still sit under an
    // infinite scale or position.
    return IsFloatValid(rect.xMin()) && IsFloatValid(rect.xMax()) && IsFloatValid(rect.yMin()) &&
           IsFloatValid(rect.yMax()) && IsVector3Valid(rt->transform().position()) &&
           IsVector3Valid(rt->transform().lossyScale());
}
