#include "Program.h"

#include <chrono>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "DataFolder.h"
#include "InputScript.h"
#include "Scene/GameScene.h"
#include "Scripts/Common/Data/GameData.h"
#include "SdlModuleLoader.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/core/Runtime.h"

namespace {

constexpr float kDefaultStep = 1.0f / 60.0f;

std::string RequireFont(const engine::sdl::SdlModule& sdl) {
    auto font = sdl.findFontFile();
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

using FrameClock = std::chrono::steady_clock;

double SecondsBetween(FrameClock::time_point from, FrameClock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Sleeps out what is left of the frame's share of a second at the clock's target rate, in whole
// milliseconds.
void WaitForFrameRate(FrameClock::time_point frameStart, int targetFrameRate) {
    if (targetFrameRate <= 0) return;
    double left = 1.0 / targetFrameRate - SecondsBetween(frameStart, FrameClock::now());
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(left * 1000)));
}

void RunWindowed(engine::Runtime& runtime, const Options& options) {
    FrameClock::time_point previousStart;
    for (int64_t done = 0; MoreFrames(options, done); ++done) {
        FrameClock::time_point start = FrameClock::now();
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
    // Only a run that draws pixels (a window, a screenshot) loads the SDL backend and needs the font.
    bool drawsPixels = !options.headless || !options.screenshot.empty();
    const engine::sdl::SdlModule* sdl = drawsPixels ? &LoadSdlModule() : nullptr;
    std::string font = sdl ? RequireFont(*sdl) : std::string();
    std::string dataFolder = PrepareDataFolder(options.dataDir);
    // Loaded before the runtime, so a broken file stops the start before a window opens, and the
    // catalogues outlive every object that points into them.
    const GameData data = LoadGameData(options.assetsDir.empty() ? GRIDCHARGE_DATA_DIR : options.assetsDir);

    std::unique_ptr<engine::Backend> backend;
    // A headless run that saves a screenshot lays its text out in the font the picture shows.
    std::unique_ptr<engine::FontMetrics> screenshotFonts;
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessBackend>(options.size);
        if (sdl) {
            screenshotFonts = sdl->openFontMetrics(font);
            headless->SetFonts(screenshotFonts.get());
        }
        backend = std::move(headless);
    } else {
        backend = sdl->openWindow(options.size, font);
    }

    engine::Runtime runtime(*backend, options.seed.value_or(std::random_device{}()));
    runtime.SetDataFolder(dataFolder);
    if (!options.headless) runtime.SetAudioOutput(sdl->openAudioOutput());
    BuildGameScene(runtime, data);
    ScheduleInputScript(script, runtime.input(), static_cast<float>(runtime.ScreenSize().y));

    if (options.headless)
        RunHeadless(runtime, options);
    else
        RunWindowed(runtime, options);

    if (!options.screenshot.empty())
        sdl->saveScreenshot(runtime.drawList(), runtime.ScreenSize(), font, options.screenshot);
}
