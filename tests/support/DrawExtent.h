#pragma once
// What a polygon of the current runtime's last drawn frame (or of a list of the test's own) holds,
// and the box it covers on the screen.
#include <span>
#include <utility>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/DrawList.h"
#include "engine/core/Runtime.h"

namespace testing_support {

inline std::span<const engine::DrawVertex> VerticesOf(const engine::DrawItem& polygon) {
    return std::as_const(engine::Runtime::Current().drawList()).Vertices(polygon);
}

struct Extent {
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

inline Extent ExtentOf(std::span<const engine::DrawVertex> vertices) {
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
    return ExtentOf(list.Vertices(polygon));
}

}  // namespace testing_support
