/*
 * Pure geometry for gradients: an angle becomes a unit direction, which the other functions scale
 * by a rectangle's sides.
 */
#include "Scripts/Common/UIEffect/UIGradientUtils_1.h"

#include <cmath>

namespace UIGradientUtils_1 {

glm::vec2 RotationDir(float angle) {
    float radians = angle * 0.017453292f;
    return {std::cos(radians), std::sin(radians)};
}

glm::vec2 CompensateAspectRatio(const engine::Rect& rect, glm::vec2 dir) {
    // Divides by the width, so the rectangle must not be empty. A 200 by 100 rectangle halves x.
    return {dir.x * rect.height / rect.width, dir.y};
}

Matrix3x3 LocalPositionMatrix(const engine::Rect& rect, glm::vec2 dir) {
    return {{dir.x / rect.width, -dir.y / rect.height},
            {dir.y / rect.width, dir.x / rect.height},
            -glm::vec2(rect.xMin() + rect.width / 2, rect.yMin() + rect.height / 2)};
}

}  // namespace UIGradientUtils_1
