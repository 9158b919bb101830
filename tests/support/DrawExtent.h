#pragma once
// What a polygon of the current runtime's last drawn frame holds, and the box it covers on the
// screen.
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

inline Extent ExtentOf(const engine::DrawItem& polygon) {
    Extent e;
    for (const auto& v : VerticesOf(polygon)) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
    }
    return e;
}

}  // namespace testing_support
