#pragma once
// The pointer as a player moves it: presses, releases and slides scheduled one frame each, at
// screen pixels (y up) or at the centre of an interface control as drawn.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/ui/RectTransform.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline glm::vec2 ScreenCentreOf(const engine::Component& control) {
    return control.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
}

// One pointer event on the next frame, which is stepped.
inline void PointerAt(TestRuntime& t, engine::PointerEvent::Type type, glm::vec2 screen) {
    t.runtime.input().Schedule(t.runtime.clock().frameCount + 1, engine::PointerEvent{type, 0, screen});
    t.Step();
}

inline void TapAt(TestRuntime& t, glm::vec2 screen) {
    PointerAt(t, engine::PointerEvent::Type::Down, screen);
    PointerAt(t, engine::PointerEvent::Type::Up, screen);
}

inline void Press(TestRuntime& t, const engine::Component& control) { TapAt(t, ScreenCentreOf(control)); }

// A press at from, a slide to to over steps frames and the release there.
inline void DragAlong(TestRuntime& t, glm::vec2 from, glm::vec2 to, int steps = 10) {
    PointerAt(t, engine::PointerEvent::Type::Down, from);
    for (int i = 1; i <= steps; ++i)
        PointerAt(t, engine::PointerEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / steps));
    PointerAt(t, engine::PointerEvent::Type::Up, to);
}

}  // namespace testing_support
