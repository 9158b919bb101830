#pragma once
// SDL events into the engine's input. The left mouse button is pointer 0; each finger on a
// touchscreen gets the lowest free pointer id from 1 while it is down. Positions become the
// engine's pixels: scaled from window units to the renderer's pixels and flipped to y up.
#include <map>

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

private:
    int ClaimPointer(SDL_FingerID finger);

    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
