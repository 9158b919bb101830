#pragma once
// An axis-aligned rectangle: its lower-left corner and its size (y up, as everywhere in the engine).
#include <algorithm>

#include <glm/vec2.hpp>

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool Empty() const { return width <= 0 || height <= 0; }

    // Edges included.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
    // The common part; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const {
        glm::vec2 low{std::max(x, other.x), std::max(y, other.y)};
        glm::vec2 high{std::min(xMax(), other.xMax()), std::min(yMax(), other.yMax())};
        return FromMinMax(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
