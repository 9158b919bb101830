#pragma once
// The pointer as a player moves it (the automatic player's hands): presses, releases and slides
// scheduled one frame each, at screen pixels (y up) or at the centre of an interface control as
// drawn.
#include <glm/vec2.hpp>

#include "Touch.h"
#include "engine/ui/RectTransform.h"
#include "support/TestRuntime.h"

namespace testing_support {

using autoplay::ScreenCentreOf;

inline void PointerAt(TestRuntime& t, engine::PointerEvent::Type type, glm::vec2 screen) {
    autoplay::PointerAt(t.runtime, type, screen);
}
inline void TapAt(TestRuntime& t, glm::vec2 screen) { autoplay::TapAt(t.runtime, screen); }
inline void Press(TestRuntime& t, const engine::Component& control) { autoplay::Press(t.runtime, control); }
inline void DragAlong(TestRuntime& t, glm::vec2 from, glm::vec2 to, int steps = 10) {
    autoplay::DragAlong(t.runtime, from, to, steps);
}

}  // namespace testing_support
