#pragma once
// An axis-aligned box given by its centre and its full size.
#include <glm/vec3.hpp>

struct Bounds {
    glm::vec3 center{0};
    glm::vec3 size{0};

    glm::vec3 extents() const { return size * 0.5f; }
    glm::vec3 min() const { return center - extents(); }
    glm::vec3 max() const { return center + extents(); }
};
