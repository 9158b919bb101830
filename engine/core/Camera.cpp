/*
 * Maps between world units and screen pixels with one scale for both axes and the camera's
 * position at the screen's centre. The overloads without a screen size ask the current Runtime for
 * it.
 */
#include "engine/core/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

Camera* Camera::main() { return Runtime::Current().scene().FindFirstActive<Camera>(); }

float Camera::PixelsPerUnit(glm::ivec2 screenSize) const {
    // With orthographicSize 5, a screen 720 pixels high gives 720 / 10 = 72 pixels per unit. A
    // size of zero or less gives 1 instead of an infinite or mirrored scale.
    return orthographicSize > 0 ? screenSize.y / (2.0f * orthographicSize) : 1.0f;
}

glm::vec2 Camera::WorldToScreenPoint(glm::vec3 world, glm::ivec2 screenSize) const {
    glm::vec3 eye = transform().position();
    float ppu = PixelsPerUnit(screenSize);
    return {(world.x - eye.x) * ppu + screenSize.x * 0.5f, (world.y - eye.y) * ppu + screenSize.y * 0.5f};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen, glm::ivec2 screenSize) const {
    glm::vec3 eye = transform().position();
    float ppu = PixelsPerUnit(screenSize);
    return {(screen.x - screenSize.x * 0.5f) / ppu + eye.x, (screen.y - screenSize.y * 0.5f) / ppu + eye.y, eye.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec2 p = WorldToScreenPoint(world, Runtime::Current().ScreenSize());
    return {p.x, p.y, world.z - transform().position().z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
    return ScreenToWorldPoint(glm::vec2(screen), Runtime::Current().ScreenSize());
}

}  // namespace engine
