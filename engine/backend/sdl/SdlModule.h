#pragma once
// The SDL backend as the program takes it: built as a module of its own (gridcharge-sdl.so) and
// loaded only by a run that draws pixels (a window, a screenshot), so a headless run loads none of
// SDL's libraries. The module leaves the engine to the program that loads it, which exports its
// symbols: there is one engine in the process, and objects made here are the engine's own kinds.
// The module is never unloaded, so what it makes may live until the program ends.
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Backend.h"
#include "engine/core/DrawList.h"
#include "engine/core/FontMetrics.h"

namespace engine::sdl {

struct SdlModule {
    // The font all text is drawn with (FontFile.h), or nothing when it is not installed.
    std::optional<std::string> (*findFontFile)();
    // The rest throw std::runtime_error naming what failed.
    std::unique_ptr<Backend> (*openWindow)(glm::ivec2 size, const std::string& fontFile);
    std::unique_ptr<AudioOutput> (*openAudioOutput)();
    // Text measured as the screenshots draw it.
    std::unique_ptr<FontMetrics> (*openFontMetrics)(const std::string& fontFile);
    // The frame cleared to the main camera's background, as a window shows it.
    void (*saveScreenshot)(const DrawList& list, glm::ivec2 size, const std::string& fontFile,
                           const std::string& pngFile);
};

// The name the loader looks the module's table up by.
inline constexpr const char* kSdlModuleEntry = "gridcharge_sdl_module";

}  // namespace engine::sdl

extern "C" const engine::sdl::SdlModule* gridcharge_sdl_module();
