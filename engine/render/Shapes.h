#pragma once
// The shape vocabulary every stand-in picture is drawn from (skeleton looks, sprites, sparkles):
// unit outlines centred on the origin, and the one way they are filled.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/DrawList.h"

namespace engine {

enum class LookShape { Circle, RoundedSquare, Diamond, Triangle, Pentagon, Hexagon, Octagon, Star };

std::optional<LookShape> LookShapeFromName(std::string_view name);

// Unit outline of a shape, counter-clockwise around the centre, within [-0.5, 0.5] on both axes.
const std::vector<glm::vec2>& ShapeOutline(LookShape shape);
// The unit square, counter-clockwise from the lower left.
const std::vector<glm::vec2>& RectangleOutline();

// An outline filled as one polygon: a fan from centre (in screen pixels) through every point, each
// taken to screen pixels by toScreen, and back to the first. centre must see the whole outline (true
// of every shape's own centre).
template <class ToScreen>
DrawItem& AddFan(DrawList& list, glm::vec2 centre, const std::vector<glm::vec2>& outline, ToScreen&& toScreen,
                 Color color, int layer, float z) {
    DrawItem& item = list.NewPolygon(outline.empty() ? 1 : outline.size() + 2, {}, {}, layer, z);
    std::span<DrawVertex> vertices = list.Vertices(item);
    vertices[0] = {centre, color};
    for (size_t i = 0; i < outline.size(); ++i) vertices[i + 1] = {toScreen(outline[i]), color};
    if (!outline.empty()) vertices.back() = vertices[1];
    return item;
}

// The fan AddFan makes of an outline scaled by extent, as a mesh for the draw list to place: one
// bone and one colour, the centre at the mesh's origin.
DrawMeshPtr MakeFanMesh(const std::vector<glm::vec2>& outline, glm::vec2 extent);

// The same for an outline already in screen pixels.
DrawItem& AddFan(DrawList& list, glm::vec2 centre, const std::vector<glm::vec2>& outline, Color color, int layer,
                 float z);

}  // namespace engine
