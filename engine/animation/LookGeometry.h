#pragma once
// Builds the layers of a skeleton look from simple shapes: outlines of ellipses, rounded
// rectangles, capsules (a thick line with round ends) and free polygons, tessellated once.
#include <vector>

#include <glm/vec2.hpp>

#include "engine/animation/SkeletonLook.h"

namespace engine {

std::vector<glm::vec2> EllipseOutline(glm::vec2 centre, glm::vec2 radii, float rotationDegrees = 0);
// corner: the radius of the rounded corners, 0 for sharp ones.
std::vector<glm::vec2> RoundedRectOutline(glm::vec2 min, glm::vec2 max, float corner = 0);
std::vector<glm::vec2> CapsuleOutline(glm::vec2 from, glm::vec2 to, float width);

// A layer filled by the outline (any simple polygon, either winding), with a rim rimWidth wide
// around it (none when 0). Its triangles are empty when the outline encloses no area or crosses
// itself so that it cannot be cut into triangles.
LookLayer MakeLayer(LookPart part, Color color, std::vector<glm::vec2> outline, float rimWidth);

}  // namespace engine
