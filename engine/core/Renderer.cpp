/*
 * Works out the camera's world-to-screen terms for a draw, and tells the scene when a renderer
 * turns idle or busy.
 */
#include "engine/core/Renderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

DrawContext::DrawContext(DrawList& list, const Camera* camera, glm::ivec2 screenSize)
    : list(list), camera(camera), screenSize(screenSize) {
    // Without a camera the member defaults stay: no offset and a scale of 1.
    if (!camera) return;
    eye_ = glm::vec2(camera->transform().position());
    pixelsPerUnit_ = camera->PixelsPerUnit(screenSize);
    screenCentre_ = {screenSize.x * 0.5f, screenSize.y * 0.5f};
}

void Renderer::SetIdle(bool idle) {
    if (idle_ == idle) return;
    idle_ = idle;
    gameObject().scene().OnRendererActiveChanged(*this);
}

}  // namespace engine
