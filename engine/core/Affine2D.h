#pragma once
// A 2D affine map: a linear part, then a move.
#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct Affine2D {
    glm::mat2 m{1};
    glm::vec2 t{0};

    glm::vec2 operator()(glm::vec2 p) const { return m * p + t; }
    // This map after `inner`.
    Affine2D Then(const Affine2D& inner) const { return {m * inner.m, m * inner.t + t}; }
};

}  // namespace engine
