/*
 * Brings every gesture down to single frames of the runtime: a pointer event is scheduled for the
 * coming frame, that frame is run, and taps and drags are rows of such events. Positions are
 * worked out when asked for, from a control's rectangle or through the main camera.
 */
#include "Touch.h"

#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/ui/RectTransform.h"

namespace autoplay {

void Step(engine::Runtime& runtime, int frames, float dt) {
    for (int i = 0; i < frames; ++i) runtime.Frame(dt);
}

void StepSeconds(engine::Runtime& runtime, float seconds, float dt) {
    // The 0.999 rounds up: 0.5 s is exactly 32 frames and stays 32, while 0.51 s is 32.64 and
    // becomes 33.
    Step(runtime, static_cast<int>(seconds / dt + 0.999f), dt);
}

glm::vec2 ScreenCentreOf(const engine::Component& control) {
    return control.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
}

glm::vec2 ScreenOfCell(const engine::Runtime& runtime, Coordinate cell) {
    return engine::Camera::main()->WorldToScreenPoint(glm::vec3(cell.x, cell.y, 0), runtime.ScreenSize());
}

void PointerAt(engine::Runtime& runtime, engine::PointerEvent::Type type, glm::vec2 screen) {
    // Without the step after it, the next event would be scheduled for this same frame.
    runtime.input().Schedule(runtime.clock().frameCount + 1, engine::PointerEvent{type, 0, screen});
    Step(runtime);
}

void TapAt(engine::Runtime& runtime, glm::vec2 screen) {
    PointerAt(runtime, engine::PointerEvent::Type::Down, screen);
    PointerAt(runtime, engine::PointerEvent::Type::Up, screen);
}

void Press(engine::Runtime& runtime, const engine::Component& control) { TapAt(runtime, ScreenCentreOf(control)); }

void DragAlong(engine::Runtime& runtime, glm::vec2 from, glm::vec2 to, int steps) {
    PointerAt(runtime, engine::PointerEvent::Type::Down, from);
    // Starts at 1 because the press is already at from; the last move lands on to, so a drag takes
    // steps + 2 frames.
    for (int i = 1; i <= steps; ++i)
        PointerAt(runtime, engine::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / steps));
    PointerAt(runtime, engine::PointerEvent::Type::Up, to);
}

}  // namespace autoplay
