#include "engine/core/Renderer.h"

#include "engine/core/Camera.h"

namespace engine {

glm::vec2 DrawContext::WorldToScreen(glm::vec3 world) const {
    return camera ? camera->WorldToScreenPoint(world, screenSize) : glm::vec2(world);
}

float DrawContext::Scale() const { return camera ? camera->PixelsPerUnit(screenSize) : 1.0f; }

}  // namespace engine
