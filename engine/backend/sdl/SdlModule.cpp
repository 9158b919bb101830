/*
 * Gathers the backend's entry points into one constant table of plain function pointers and
 * exports a single function that returns its address. Each entry forwards to the class or function
 * that does the work.
 */
#include "engine/backend/sdl/SdlModule.h"

#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/SdlMixerAudioOutput.h"
#include "engine/backend/sdl/TtfFontMetrics.h"

namespace engine::sdl {
namespace {

// The entries are matched to SdlModule's fields by position, so both must keep the same order.
const SdlModule kModule{
    [] { return FindFontFile(); },
    [](glm::ivec2 size, const std::string& fontFile) -> std::unique_ptr<Backend> {
        return std::make_unique<SdlBackend>(size, fontFile);
    },
    []() -> std::unique_ptr<AudioOutput> { return std::make_unique<SdlMixerAudioOutput>(); },
    [](const std::string& fontFile) -> std::unique_ptr<FontMetrics> { return std::make_unique<TtfFontMetrics>(fontFile); },
    [](const DrawList& list, glm::ivec2 size, const std::string& fontFile, const std::string& pngFile) {
        SaveScreenshot(list, size, FrameClearColor(), fontFile, pngFile);
    },
};

}  // namespace
}  // namespace engine::sdl

// C linkage keeps the symbol's name unmangled; it must stay spelled as in kSdlModuleEntry for the
// lookup to find it.
extern "C" const engine::sdl::SdlModule* gridcharge_sdl_module() { return &engine::sdl::kModule; }
