#pragma once
// A player's hands on the headless game: the pointer pressed, slid and released one frame each at
// screen pixels (y up), on the centre of an interface control as laid out, or over a board cell
// as the camera shows it; and the game stepped on meanwhile at a fixed, binary-exact frame time.
#include <glm/vec2.hpp>

#include "Scripts/Level/Coordinate.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"

namespace autoplay {

inline constexpr float kFrame = 1.0f / 64.0f;

void Step(engine::Runtime& runtime, int frames = 1, float dt = kFrame);
// Whole frames until at least seconds have passed.
void StepSeconds(engine::Runtime& runtime, float seconds, float dt = kFrame);

glm::vec2 ScreenCentreOf(const engine::Component& control);
// Where the main camera shows the centre of a board cell.
glm::vec2 ScreenOfCell(const engine::Runtime& runtime, Coordinate cell);

// One pointer event on the next frame, which is stepped.
void PointerAt(engine::Runtime& runtime, engine::PointerEvent::Type type, glm::vec2 screen);
void TapAt(engine::Runtime& runtime, glm::vec2 screen);
void Press(engine::Runtime& runtime, const engine::Component& control);
// A press at from, a slide to to over steps frames and the release there.
void DragAlong(engine::Runtime& runtime, glm::vec2 from, glm::vec2 to, int steps = 10);

}  // namespace autoplay
