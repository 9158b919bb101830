#include "Program.h"

#include <limits>
#include <memory>
#include <random>
#include <stdexcept>

#include <SDL.h>

#include "DataFolder.h"
#include "InputScript.h"
#include "Scene/GameScene.h"
#include "Scripts/Common/Data/GameData.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/SdlMixerAudioOutput.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Runtime.h"

namespace {

constexpr float kDefaultStep = 1.0f / 60.0f;

std::string RequireFont() {
    auto font = engine::sdl::FindFontFile();
    if (!font)
        throw std::runtime_error(std::string("the font ") + engine::sdl::kDefaultFontFamily +
                                 " is missing; install the package " + engine::sdl::kDefaultFontPackage);
    return *font;
}

bool MoreFrames(const Options& options, int64_t done) { return !options.frames || done < *options.frames; }

// Nothing in play or input depends on what is drawn, and only a screenshot is ever seen: the
// frames are drawn only when one is saved, and then only the last.
void RunHeadless(engine::Runtime& runtime, const Options& options) {
    runtime.SetDrawInterval(std::numeric_limits<int>::max());
    float step = options.dt.value_or(kDefaultStep);
    for (int64_t done = 0; MoreFrames(options, done); ++done)
        if (!runtime.Frame(step)) break;
    if (!options.screenshot.empty()) runtime.Draw();
}

double SecondsBetween(Uint64 from, Uint64 to) { return double(to - from) / double(SDL_GetPerformanceFrequency()); }

// Sleeps out what is left of the frame's share of a second at the clock's target rate.
void WaitForFrameRate(Uint64 frameStart, int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    double left = 1.0 / targetFrameRate - SecondsBetween(frameStart, SDL_GetPerformanceCounter());
    if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
}

void RunWindowed(engine::Runtime& runtime, const Options& options) {
    Uint64 previousStart = 0;
    for (int64_t done = 0; MoreFrames(options, done); ++done) {
        Uint64 start = SDL_GetPerformanceCounter();
        float real = done == 0 ? kDefaultStep : static_cast<float>(SecondsBetween(previousStart, start));
        previousStart = start;
        if (!runtime.Frame(options.dt.value_or(real))) break;
        WaitForFrameRate(start, runtime.clock().targetFrameRate);
    }
}

}  // namespace

void RunProgram(const Options& options) {
    std::vector<ScriptedPointer> script = options.script.empty() ? std::vector<ScriptedPointer>{}
                                                                 : LoadInputScript(options.script);
    // Only a run that draws pixels (a window, a screenshot) needs the font.
    bool needsFont = !options.headless || !options.screenshot.empty();
    std::string font = needsFont ? RequireFont() : std::string();
    std::string dataFolder = PrepareDataFolder(options.dataDir);
    // Loaded before the runtime, so a broken file stops the start before a window opens, and the
    // catalogues outlive every object that points into them.
    const GameData data = LoadGameData(options.assetsDir.empty() ? GRIDCHARGE_DATA_DIR : options.assetsDir);

    std::unique_ptr<engine::Backend> backend;
    // A headless run that saves a screenshot lays its text out in the font the picture shows.
    std::unique_ptr<engine::sdl::TtfFontMetrics> screenshotFonts;
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessBackend>(options.size);
        if (!options.screenshot.empty()) {
            screenshotFonts = std::make_unique<engine::sdl::TtfFontMetrics>(font);
            headless->SetFonts(screenshotFonts.get());
        }
        backend = std::move(headless);
    } else {
        backend = std::make_unique<engine::SdlBackend>(options.size, font);
    }

    engine::Runtime runtime(*backend, options.seed.value_or(std::random_device{}()));
    runtime.SetDataFolder(dataFolder);
    if (!options.headless) runtime.SetAudioOutput(std::make_unique<engine::SdlMixerAudioOutput>());
    BuildGameScene(runtime, data);
    ScheduleInputScript(script, runtime.input(), static_cast<float>(runtime.ScreenSize().y));

    if (options.headless)
        RunHeadless(runtime, options);
    else
        RunWindowed(runtime, options);

    if (!options.screenshot.empty())
        engine::sdl::SaveScreenshot(runtime.drawList(), runtime.ScreenSize(), engine::sdl::FrameClearColor(), font,
                                    options.screenshot);
}
