#pragma once
// Gradient geometry helpers: a direction from an angle, its correction for a rectangle's aspect,
// and a map of local positions into a rectangle's gradient frame.
#include <glm/vec2.hpp>

#include "Scripts/Common/UIEffect/Matrix3x3.h"
#include "engine/ui/Rect.h"

namespace UIGradientUtils_1 {

// (cos a, sin a) for a in degrees.
glm::vec2 RotationDir(float angle);
// The direction's x scaled by height / width.
glm::vec2 CompensateAspectRatio(const engine::Rect& rect, glm::vec2 dir);
// Columns (dir.x / w, -dir.y / h), (dir.y / w, dir.x / h) and minus the rectangle's centre.
Matrix3x3 LocalPositionMatrix(const engine::Rect& rect, glm::vec2 dir);

}  // namespace UIGradientUtils_1
