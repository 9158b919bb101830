#pragma once
// Presses on interface controls as a player makes them: a pointer down and up at the control's
// centre on the next two frames.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline void Press(TestRuntime& t, const engine::Component& control) {
    glm::vec2 centre = control.gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center();
    auto& input = t.runtime.input();
    int64_t next = t.runtime.clock().frameCount + 1;
    input.Schedule(next, {engine::PointerEvent::Type::Down, 0, centre});
    input.Schedule(next + 1, {engine::PointerEvent::Type::Up, 0, centre});
    t.Step(2);
}

}  // namespace testing_support
