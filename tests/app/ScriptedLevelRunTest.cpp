// Level 1 played to a win as `gridcharge --headless --script` plays it: the pointer script of
// tests/app/data/level1_fights.txt taps the fight button and the first card of the power-card
// choice that comes up during the battle, and scripted drags carry three heroes
// from the bottom of the screen onto the tower's line. So that the run does not hang on which cards
// are dealt, the heroes are put in hand by the test, through placement's SelectPlacementObject as a
// pressed card does, on the frame each drag begins; the press lands beside the cards, on no
// control. A picture of the battle is written to the test's temporary folder for a look.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "InputScript.h"
#include "Scene/GameScene.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Level/SpawnEnemy.h"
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

namespace fs = std::filesystem;

namespace {

constexpr float kStep = 1.0f / 60.0f;  // the program's headless step
const glm::ivec2 kScreen{540, 960};

struct ScriptedRun {
    fs::path folder = fs::path(testing::TempDir()) / "gridcharge-scripted-run";
    std::string font = engine::sdl::FindFontFile().value_or("");
    engine::sdl::TtfFontMetrics fonts{font};
    std::vector<std::string> lines;
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    engine::HeadlessBackend backend{kScreen};
    engine::Runtime runtime{backend, 7};

    ScriptedRun() {
        fs::remove_all(folder);
        backend.SetFonts(&fonts);
        runtime.SetDataFolder((folder / "data").string());
        engine::Log::SetSink([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
        BuildGameScene(runtime, data);
    }
    ~ScriptedRun() {
        engine::Log::ResetSink();
        fs::remove_all(folder / "data");
    }

    int64_t frame() { return runtime.clock().frameCount; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(kStep);
    }
    bool Logged(const std::string& text) const { return std::find(lines.begin(), lines.end(), text) != lines.end(); }
    LevelController& level() { return *LevelController::Instance(); }

    // In window pixels from the top left, as scripts give them.
    glm::vec2 WindowOf(Coordinate cell) {
        glm::vec2 screen = engine::Camera::main()->WorldToScreenPoint(glm::vec3(cell.x, cell.y, 0), kScreen);
        return {screen.x, static_cast<float>(kScreen.y) - screen.y};
    }
    // A press beside the card row, a glide to the cell and a release there, from frame `from` on.
    std::vector<ScriptedPointer> Drag(int64_t from, Coordinate cell) {
        using Type = engine::PointerEvent::Type;
        glm::vec2 card{kScreen.x * 0.25f, kScreen.y - 60.0f}, to = WindowOf(cell);
        std::vector<ScriptedPointer> drag{{from, Type::Down, 0, card}};
        for (int i = 1; i <= 10; ++i) drag.push_back({from + i, Type::Move, 0, card + (to - card) * (i / 10.0f)});
        drag.push_back({from + 11, Type::Up, 0, to});
        return drag;
    }
    // What a pressed card does: a level-1 hero handed to placement, set up once it lands.
    void PutInHand(int id) {
        const auto& definition = *data.itemObjectContainer.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        auto* hero = engine::Instantiate(*runtime.resources().Load(definition.character))->GetComponent<Character>();
        hero->level = 1;
        hero->characterID = id;
        level().SelectPlacementObject(hero, [hero = engine::Handle<Character>(hero), &definition](bool placed) {
            if (placed && hero) hero->Initialize(definition);
        });
    }
    Character* HeroOn(Coordinate cell) {
        TileObject* tile = level().GetTileObject(cell);
        return tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr;
    }
    std::string Picture(const std::string& name) {
        fs::create_directories(folder);
        std::string file = (folder / name).string();
        engine::sdl::SaveScreenshot(runtime.drawList(), runtime.ScreenSize(), engine::sdl::FrameClearColor(), font,
                                    file);
        return file;
    }
};

}  // namespace

TEST(ScriptedLevelRun, TheFirstLevelIsWonByScriptedDragsAndFightPresses) {
    ScriptedRun run;
    ASSERT_FALSE(run.font.empty());
    std::vector<ScriptedPointer> fights =
        LoadInputScript((fs::path(__FILE__).parent_path() / "data" / "level1_fights.txt").string());
    ASSERT_FALSE(fights.empty());
    int64_t firstFight = fights.front().frame;
    ScheduleInputScript(fights, run.runtime.input(), static_cast<float>(kScreen.y));

    run.Frames(180);  // past the splash and the dialogue: the level waits for its first wave
    ASSERT_TRUE(run.level().isReady);
    // Level 1's tower stands on (0, 2) and fires to the right.
    const std::pair<int, Coordinate> heroes[] = {{1, Coordinate(1, 2)}, {2, Coordinate(2, 2)}, {1, Coordinate(3, 2)}};
    for (const auto& [id, cell] : heroes) {
        std::vector<ScriptedPointer> drag = run.Drag(run.frame() + 1, cell);
        ScheduleInputScript(drag, run.runtime.input(), static_cast<float>(kScreen.y));
        run.Frames(1);  // the press
        run.PutInHand(id);
        run.Frames(static_cast<int>(drag.back().frame - run.frame()) + 2);
        ASSERT_NE(run.HeroOn(cell), nullptr) << id;
    }
    ASSERT_LT(run.frame(), firstFight);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);

    // Eight seconds into the first wave the enemies are on their way and the heroes firing.
    while (!run.Logged("=== WAVE 1 START ===") && run.frame() < firstFight + 600) run.Frames(1);
    run.Frames(8 * 60);
    std::string battle = run.Picture("battle.png");

    while (!run.Logged("=== ALL WAVES COMPLETE ===") && run.frame() < 200 * 60) run.Frames(1);
    ASSERT_TRUE(run.Logged("=== ALL WAVES COMPLETE ==="));
    for (const char* line : {"=== WAVE 1 COMPLETE ===", "=== WAVE 2 COMPLETE ===", "=== WAVE 3 START ==="})
        EXPECT_TRUE(run.Logged(line)) << line;
    EXPECT_GT(run.level().mainHealth, 0);
    std::string cleared = run.Picture("cleared.png");
    run.Frames(static_cast<int>(LevelController::kWinDelay * 60) + 2);
    EXPECT_EQ(DataManager::Level(), 2);
    std::string won = run.Picture("won.png");

    for (const std::string& file : {battle, cleared, won}) {
        SDL_Surface* image = IMG_Load(file.c_str());
        ASSERT_NE(image, nullptr) << file;
        EXPECT_EQ(image->w, kScreen.x);
        SDL_FreeSurface(image);
        std::cout << "picture: " << file << "\n";
    }
}
