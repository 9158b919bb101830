/*
 * Runs the window: it opens the window and its renderer, turns queued SDL events into input and
 * paints each presented frame. ScreenSize ties these together, since PollInput uses it to relate
 * window coordinates to output pixels and Present uses its height for painting. Setup failures
 * throw, with SDL's own error text added.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <stdexcept>

#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/core/Log.h"

namespace engine {
namespace sdl {
namespace {

// Reads SDL's current error, so call it straight after the call that failed, before another SDL
// call can replace the text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

WindowPtr OpenWindow(const std::string& title, glm::ivec2 size) {
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_RESIZABLE));
    if (!window) Fail("cannot open a window");
    return window;
}

RendererPtr MakeRenderer(SDL_Window* window) {
    // Index -1 lets SDL take the first driver that supports the requested flags.
    RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    if (renderer) return renderer;
    Log::Warning(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) Fail("cannot make a renderer");
    return renderer;
}

}  // namespace

VideoSession::VideoSession() {
    // When this throws, the destructor does not run, so SDL_QuitSubSystem is only ever paired with
    // a start that succeeded.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot start SDL video");
}

VideoSession::~VideoSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace sdl

using namespace sdl;

// The video and SDL_ttf sessions are not listed but are declared first, so both are up before the
// window opens and the font loads.
SdlBackend::SdlBackend(glm::ivec2 windowSize, const std::string& fontFile, const std::string& title)
    : window_(OpenWindow(title, windowSize)),
      renderer_(MakeRenderer(window_.get())),
      painter_(renderer_.get(), fontFile),
      fonts_(fontFile),
      lastScreenSize_(windowSize) {}

glm::ivec2 SdlBackend::ScreenSize() const {
    glm::ivec2 size{0};
    // The size starts at zero, so a failing call leaves it there and the last real size is
    // returned as well.
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    // A minimised window reports 0: keep the last real size so nothing divides by it.
    if (size.x > 0 && size.y > 0) lastScreenSize_ = size;
    return lastScreenSize_;
}

bool SdlBackend::PollInput(Input& input) {
    PointerSpace space{{0, 0}, ScreenSize()};
    SDL_GetWindowSize(window_.get(), &space.windowSize.x, &space.windowSize.y);
    // Feed stands on the left of the && so that the remaining events are still translated after
    // one of them has ended the run.
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) keepRunning = events_.Feed(event, space, input) && keepRunning;
    return keepRunning;
}

void SdlBackend::Present(const DrawList& list) {
    painter_.Clear(ToSdlColor(FrameClearColor()));
    painter_.Paint(list, ScreenSize().y);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
