/*
 * Turns the movement of one tracked finger into a unit direction, renewed in FixedUpdate while it
 * drags. OnPointerDown stores the starting point and pointer id that FixedUpdate needs, and
 * OnPointerUp clears the motion. The direction is static, so all pads write the same value.
 */
#include "Scripts/Common/TouchPad.h"

#include <glm/geometric.hpp>

#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

glm::vec2 TouchPad::direction{0};

namespace {
const int kDirectionReset = engine::statics::RegisterReset([] { TouchPad::direction = glm::vec2{0}; });
}  // namespace

void TouchPad::ResetTouchPad() {
    delta = glm::vec2{0};
    direction = glm::vec2{0};
    _direction = glm::vec2{0};
}

void TouchPad::OnPointerDown(engine::PointerEventData& eventData) {
    isDragging = true;
    center = eventData.position;
    id = eventData.pointerId;
    onPointerDown.Raise();
}

void TouchPad::OnPointerUp(engine::PointerEventData&) {
    isDragging = false;
    delta = glm::vec2{0};
    direction = glm::vec2{0};
    onPointerUp.Raise();
    _direction = direction;
}

void TouchPad::FixedUpdate() {
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::Input& input = runtime.input();
    if (input.TouchCount() == 0 || !isDragging || id < 0 || id >= input.TouchCount()) return;
    glm::vec2 pos = input.GetTouch(id).position;
    glm::ivec2 screen = runtime.ScreenSize();
    float screenSpan = static_cast<float>(screen.x + screen.y);
    // Scaled by screen size: with 1080 + 1920 = 3000 the delta equals the pixels moved.
    delta = screenSpan > 0 ? (pos - center) * 3000.0f / screenSpan : glm::vec2{0};
    // Normalizing a zero vector would divide by zero.
    direction = glm::length(delta) > 0.00001f ? glm::normalize(delta) : glm::vec2{0};
    _direction = direction;
    // Makes the next delta relative to this step, so a resting finger gives no direction.
    center = pos;
}
