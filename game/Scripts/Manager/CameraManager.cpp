#include "Scripts/Manager/CameraManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace {

// The size that frames b on a screen of this width-to-height ratio.
float OrthographicSizeFor(const Bounds& b, float aspect, float padding) {
    float size = padding * std::max(b.size.x / 2 / aspect, b.size.y / 2 / CameraManager::kHeightShare);
    return std::max(size, CameraManager::kMinOrthographicSize);
}

}  // namespace

void CameraManager::FitCameraToBounds(const Bounds& b, float duration) {
    currentBound = b;
    engine::Camera& camera = *targetCamera;
    engine::Tweens::Kill(this);

    // A screen without area (a minimised window) has no ratio: the size stays as it is.
    glm::ivec2 screen = engine::Runtime::Current().ScreenSize();
    if (screen.x > 0 && screen.y > 0) {
        float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
        engine::Tweens::OrthographicSize(camera, OrthographicSizeFor(b, aspect, padding), kSizeDuration).SetTag(this);
    }

    engine::Transform& eye = camera.transform();
    glm::vec3 target(b.center.x, b.center.y, eye.position().z);
    if (duration <= 0)
        eye.SetPosition(target);
    else
        engine::Tweens::Move(eye, target, duration).SetTag(this);
}

glm::vec3 CameraManager::UIToWorldPosition(const engine::Transform& uiRect) const {
    glm::vec3 screen = cameraUI ? cameraUI->WorldToScreenPoint(uiRect.position()) : uiRect.position();
    return targetCamera->ScreenToWorldPoint(glm::vec3(screen.x, screen.y, 0));
}
