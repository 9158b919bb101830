#pragma once
// A 2D affine map held as three columns: v.x times col1 plus v.y times col2 plus col3.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct Matrix3x3 {
    glm::vec2 col1{0};
    glm::vec2 col2{0};
    glm::vec2 col3{0};

    Matrix3x3() = default;
    Matrix3x3(glm::vec2 c1, glm::vec2 c2, glm::vec2 c3) : col1(c1), col2(c2), col3(c3) {}

    // v.z is not used.
    glm::vec2 operator*(glm::vec3 v) const { return col1 * v.x + col2 * v.y + col3; }
};
