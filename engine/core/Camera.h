#pragma once
// An orthographic camera looking down -z at the x/y plane. orthographicSize is half the visible
// height in world units; the visible width follows from the screen's aspect ratio.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5;
    Color backgroundColor = Color::Rgb(0x1B2233);

    // The first enabled camera on an active object, or nullptr.
    static Camera* main();

    float PixelsPerUnit(glm::ivec2 screenSize) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    // z of the result is the camera's own z.
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec2 WorldToScreenPoint(glm::vec3 world, glm::ivec2 screenSize) const;
    glm::vec3 ScreenToWorldPoint(glm::vec2 screen, glm::ivec2 screenSize) const;
};

}  // namespace engine
