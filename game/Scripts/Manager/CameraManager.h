#pragma once
// Frames the board with the world camera.
#include <glm/vec3.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Common/Singleton.h"
#include "engine/core/Camera.h"
#include "engine/core/Life.h"
#include "engine/core/Transform.h"

class CameraManager : public Singleton<CameraManager> {
public:
    // Seconds the orthographic size takes to reach a new framing, whatever the move's duration.
    static constexpr float kSizeDuration = 1.0f;
    // The framed height counts as this share of the visible height.
    static constexpr float kHeightShare = 0.65f;
    static constexpr float kMinOrthographicSize = 6.0f;

    engine::Handle<engine::Camera> targetCamera;
    // The interface camera; without one, interface positions are screen pixels.
    engine::Handle<engine::Camera> cameraUI;
    float padding = 1.1f;
    float minDistance = 1;
    float maxDistance = 1000;
    Bounds currentBound;

    // The size for b on the current screen, then the move to b's centre over duration (0: at once).
    // A new framing replaces one still under way.
    void FitCameraToBounds(const Bounds& b, float duration);
    // The world point under an interface element.
    glm::vec3 UIToWorldPosition(const engine::Transform& uiRect) const;
};
