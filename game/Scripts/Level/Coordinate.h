#pragma once
// A board cell. Cell (x, y) lies at world position (x, y, 0), one unit per tile; the board's map
// from cell to tile is keyed by it.
#include <cstddef>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct Coordinate {
    int x = 0;
    int y = 0;

    Coordinate() = default;
    Coordinate(int x, int y) : x(x), y(y) {}
    // Truncates each component toward zero: (2.9, -2.9) is cell (2, -2).
    explicit Coordinate(glm::vec2 v);
    explicit Coordinate(glm::ivec2 v) : x(v.x), y(v.y) {}

    glm::vec3 ToVector() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
    glm::ivec2 ToVectorInt() const { return {x, y}; }

    bool operator==(const Coordinate&) const = default;
};

template <>
struct std::hash<Coordinate> {
    std::size_t operator()(const Coordinate& c) const noexcept {
        auto packed = (static_cast<unsigned long long>(static_cast<unsigned int>(c.x)) << 32) |
                      static_cast<unsigned int>(c.y);
        return std::hash<unsigned long long>{}(packed);
    }
};
