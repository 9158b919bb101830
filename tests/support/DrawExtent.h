#pragma once
// The box a drawn polygon covers on the screen.
#include <glm/common.hpp>
#include <glm/vec2.hpp>

#include "engine/core/DrawList.h"

namespace testing_support {

struct Extent {
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Centre() const { return (min + max) * 0.5f; }
};

inline Extent ExtentOf(const engine::DrawItem& polygon) {
    Extent e;
    for (const auto& v : polygon.vertices) {
        e.min = glm::min(e.min, v.position);
        e.max = glm::max(e.max, v.position);
    }
    return e;
}

}  // namespace testing_support
