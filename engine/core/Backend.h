#pragma once
// What the runtime needs of a platform: a screen size, the frame's input, a place to show the
// frame's draw list, and the measures of the text it draws. The headless backend records; the SDL
// backend opens a window.
#include <glm/vec2.hpp>

#include "engine/core/FontMetrics.h"

namespace engine {

class DrawList;
class Input;

class Backend {
public:
    virtual ~Backend() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    // Feeds this frame's events into input; returns false once the user asked to quit.
    virtual bool PollInput(Input& input) = 0;
    virtual void Present(const DrawList& list) = 0;
    // Measures text as Present will draw it; the deterministic approximation unless overridden.
    virtual const FontMetrics& Fonts() const { return ApproximateFontMetrics::Shared(); }
};

}  // namespace engine
