#pragma once
// The shapes images are made of, as outlines in a graphic's local space, and the ways they are
// filled into a mesh. Outlines run clockwise (y up) from the lower-left corner, so a plain
// rectangle is lower left, upper left, upper right, lower right. Every vertex's uv is its place
// in uvArea (0..1).
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine::shape {

// A rectangle with corners rounded by radius (clamped to half the shorter side), each corner an
// arc of segmentsPerCorner steps; segmentsPerCorner 0 gives the four plain corners.
std::vector<glm::vec2> RoundedRect(const Rect& area, float radius, int segmentsPerCorner);
// Enough arc steps for a radius of this many pixels that the curve looks smooth.
int SegmentsFor(float radiusPixels);

// The part of a convex outline where dot(point, normal) <= limit.
std::vector<glm::vec2> ClipConvex(const std::vector<glm::vec2>& outline, glm::vec2 normal, float limit);

// A convex outline filled; feather > 0 adds a band of that width outside it fading to transparent,
// which smooths curved edges.
void FillConvex(UiMesh& mesh, const std::vector<glm::vec2>& outline, Color32 color, const Rect& uvArea,
                float feather);
// The band between an outline and a smaller one inside it with as many points (a frame), each
// edge feathered.
void FillRing(UiMesh& mesh, const std::vector<glm::vec2>& outer, const std::vector<glm::vec2>& inner, Color32 color,
              const Rect& uvArea, float feather);
// The sector of a convex outline swept from startDegrees (0 points right, 90 up) by sweepDegrees
// (negative turns clockwise) around centre, which lies inside it.
void FillSector(UiMesh& mesh, const std::vector<glm::vec2>& outline, glm::vec2 centre, float startDegrees,
                float sweepDegrees, Color32 color, const Rect& uvArea);

}  // namespace engine::shape
