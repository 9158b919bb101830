#pragma once
// The game's whole scene run as `gridcharge --headless --screenshot` runs it: a 540x960 screen
// stepped 60 frames a second, a fixed seed, the shipped data files, text laid out in the font the
// pictures show, and a fresh data folder. The run's folder under the test's temporary folder is
// kept afterwards for the pictures written into it; the next run starts it afresh. Device-log
// lines are kept.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <SDL_image.h>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "Scene/GameScene.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace testing_support {

struct ProgramRun {
    static constexpr float kStep = 1.0f / 60.0f;  // the program's headless step
    static constexpr glm::ivec2 kScreen{540, 960};
    static constexpr uint64_t kSeed = 7;

    std::filesystem::path folder;
    std::string font = engine::sdl::FindFontFile().value_or("");
    engine::sdl::TtfFontMetrics fonts{font};
    std::vector<std::string> lines;
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    engine::HeadlessBackend backend{kScreen};
    engine::Runtime runtime{backend, kSeed};

    // Without a stored level the data folder is left as a first start finds it.
    explicit ProgramRun(const std::string& name, std::optional<int> storedLevel = std::nullopt)
        : folder(std::filesystem::path(testing::TempDir()) / name) {
        std::filesystem::remove_all(folder);
        backend.SetFonts(&fonts);
        runtime.SetDataFolder((folder / "data").string());
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        if (storedLevel) DataManager::SetLevel(*storedLevel);
        BuildGameScene(runtime, data);
    }
    ~ProgramRun() {
        engine::Log::ResetSink();
        std::filesystem::remove_all(folder / "data");
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    int64_t frame() { return runtime.clock().frameCount; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kStep);
    }
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    // Steps until done() holds, at most seconds long; whether it came.
    bool StepUntil(const std::function<bool()>& done, float seconds) {
        for (int frames = static_cast<int>(seconds / kStep); !done() && frames > 0; --frames) Frames(1);
        return done();
    }
    bool StepUntilLogged(const std::string& text, float seconds) {
        return StepUntil([&] { return Logged(text); }, seconds);
    }

    LevelController& level() { return *LevelController::Instance(); }
    // In screen pixels, y up.
    glm::vec2 ScreenOf(glm::ivec2 cell) {
        return engine::Camera::main()->WorldToScreenPoint(glm::vec3(cell, 0), runtime.ScreenSize());
    }
    Character* HeroOn(glm::ivec2 cell) {
        TileObject* tile = level().GetTileObject({cell.x, cell.y});
        return tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr;
    }

    // The last frame drawn, as a PNG in the run's folder; its path.
    std::string Picture(const std::string& name) {
        std::filesystem::create_directories(folder);
        std::string file = (folder / name).string();
        engine::sdl::SaveScreenshot(runtime.drawList(), runtime.ScreenSize(), engine::sdl::FrameClearColor(), font,
                                    file);
        return file;
    }
    // Each picture reads back at the screen's size; its path is printed for a look.
    static void ExpectPictures(const std::vector<std::string>& files) {
        for (const std::string& file : files) {
            SDL_Surface* image = IMG_Load(file.c_str());
            ASSERT_NE(image, nullptr) << file;
            EXPECT_EQ(image->w, kScreen.x);
            EXPECT_EQ(image->h, kScreen.y);
            SDL_FreeSurface(image);
            std::cout << "picture: " << file << "\n";
        }
    }
};

}  // namespace testing_support
