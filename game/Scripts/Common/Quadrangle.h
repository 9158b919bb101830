#pragma once
// A four-cornered region. Its outline runs right, up, left, down and back to right.
#include <glm/vec2.hpp>

#include "Scripts/Common/Bounds.h"

struct Quadrangle {
    glm::vec2 up{0};
    glm::vec2 down{0};
    glm::vec2 left{0};
    glm::vec2 right{0};

    Quadrangle() = default;
    // The diamond one unit from center along each axis.
    explicit Quadrangle(glm::vec2 center);
    Quadrangle(glm::vec2 up, glm::vec2 down, glm::vec2 left, glm::vec2 right);

    // True when rays up, right, down and left from position all cross the outline.
    bool IsContains(glm::vec2 position) const;
    bool CheckLineIntersectWithShape(glm::vec2 pointOne, glm::vec2 pointTwo) const;
    // Strict orientation tests: touching and collinear segments follow from them.
    static bool LineSegmentsIntersect(glm::vec2 lineOneA, glm::vec2 lineOneB, glm::vec2 lineTwoA, glm::vec2 lineTwoB);
    // No box counts as meeting the region.
    bool IsIntersect(const Bounds& bounds) const;
};
