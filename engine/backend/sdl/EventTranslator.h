#pragma once
// SDL events into the engine's input. Pointer 0 is the primary pointer: the left mouse button, or
// a finger that touches the screen while no other pointer is down, so a touch drives whatever
// reads the mouse. Every other finger gets the lowest free pointer id from 1 while it is down.
// While a finger holds pointer 0 the mouse is ignored. Positions become the engine's pixels:
// scaled from window units to the renderer's pixels and flipped to y up.
#include <map>
#include <optional>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/core/Input.h"

namespace engine::sdl {

struct PointerSpace {
    glm::ivec2 windowSize;  // what SDL reports mouse positions in
    glm::ivec2 pixelSize;   // the renderer's output, the engine's screen

    glm::vec2 FromWindow(float x, float y) const;
    // Touch positions arrive as 0..1 fractions of the window.
    glm::vec2 FromNormalized(float x, float y) const;
};

class EventTranslator {
public:
    // Applies the event to input; returns false for a quit request.
    bool Feed(const SDL_Event& event, const PointerSpace& space, Input& input);
    // The pointer event a mouse or finger event makes, if any (the translator keeps track of the
    // fingers down as it goes).
    std::optional<PointerEvent> TranslatePointer(const SDL_Event& event, const PointerSpace& space);

private:
    int ClaimPointer(SDL_FingerID finger);
    bool FingerHoldsPrimary() const;

    std::map<SDL_FingerID, int> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine::sdl
