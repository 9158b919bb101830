#pragma once
// The desktop backend: a resizable window with an accelerated renderer (software when there is
// none). The screen is the renderer's output in pixels; the window's events become the frame's
// input; each presented frame is cleared to the main camera's background and painted.
#include <string>

#include <glm/vec2.hpp>

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/EventTranslator.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Backend.h"

namespace engine {
namespace sdl {

// SDL's video subsystem, up while one of these lives.
class VideoSession {
public:
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
};

}  // namespace sdl

class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error when the window, the renderer or the font cannot be made.
    SdlBackend(glm::ivec2 windowSize, const std::string& fontFile, const std::string& title = "gridcharge");

    glm::ivec2 ScreenSize() const override;
    bool PollInput(Input& input) override;
    void Present(const DrawList& list) override;
    const FontMetrics& Fonts() const override { return fonts_; }

private:
    // Members end in reverse order: the painter's textures before the renderer, SDL last.
    sdl::VideoSession video_;
    sdl::TtfSession ttf_;
    sdl::WindowPtr window_;
    sdl::RendererPtr renderer_;
    sdl::DrawListPainter painter_;
    sdl::TtfFontMetrics fonts_;
    sdl::EventTranslator events_;
    mutable glm::ivec2 lastScreenSize_;
};

}  // namespace engine
