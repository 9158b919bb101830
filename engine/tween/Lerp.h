#pragma once
// The in-between values a tween writes. Written as a·(1 − p) + b·p so that p = 1 gives b exactly
// (and p = 0 gives a); p may leave [0, 1] when an ease overshoots.
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Color.h"

namespace engine {

inline float Lerp(float a, float b, float p) { return a * (1 - p) + b * p; }

// Whole values only, rounded to nearest (halves away from zero).
inline int Lerp(int a, int b, float p) {
    double exact = a * (1.0 - p) + b * static_cast<double>(p);
    return static_cast<int>(std::lround(exact));
}

template <glm::length_t L>
glm::vec<L, float> Lerp(const glm::vec<L, float>& a, const glm::vec<L, float>& b, float p) {
    return a * (1 - p) + b * p;
}

inline Color Lerp(const Color& a, const Color& b, float p) {
    return {Lerp(a.r, b.r, p), Lerp(a.g, b.g, p), Lerp(a.b, b.b, p), Lerp(a.a, b.a, p)};
}

}  // namespace engine
