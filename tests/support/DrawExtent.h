#pragma once
// What a polygon or a mesh of the current runtime's last drawn frame (or of a list of the test's
// own) holds, and the box it covers on the screen.
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/DrawList.h"
#include "engine/core/Runtime.h"

namespace testing_support {

// A polygon's vertices, or a mesh's as it places them on the screen.
inline std::vector<engine::DrawVertex> VerticesOf(const engine::DrawList& list, const engine::DrawItem& item) {
    std::vector<engine::DrawVertex> vertices;
    if (item.kind == engine::PrimitiveKind::Mesh) list.PlaceMesh(item, vertices);
    else vertices.assign(list.Vertices(item).begin(), list.Vertices(item).end());
    return vertices;
}

inline std::vector<engine::DrawVertex> VerticesOf(const engine::DrawItem& item) {
    return VerticesOf(std::as_const(engine::Runtime::Current().drawList()), item);
}

struct Extent {
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

inline Extent ExtentOf(const std::vector<engine::DrawVertex>& vertices) {
    Extent e;
    for (const auto& v : vertices) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
    }
    return e;
}

inline Extent ExtentOf(const engine::DrawItem& polygon) { return ExtentOf(VerticesOf(polygon)); }

// A polygon of a list of the test's own.
inline Extent ExtentOf(const engine::DrawList& list, const engine::DrawItem& polygon) {
    return ExtentOf(VerticesOf(list, polygon));
}

}  // namespace testing_support
