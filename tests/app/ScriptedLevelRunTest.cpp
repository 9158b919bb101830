// Level 1 played to a win from a fresh start as `gridcharge --headless --script` plays it, by the
// pointer script of tests/app/data/level1_win.txt alone: its drags buy pieces from the card row
// onto the tower's line, its taps start each wave and answer any power-card choice. Pictures of
// the battle, the cleared board and the win are written to the test's temporary folder for a look.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "InputScript.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "app/ProgramRun.h"

namespace {

constexpr int kGunner = 1;
constexpr int kCorner = 3;  // the connector part that turns a line from the left up

struct Piece {
    ItemType type;
    int id;
};

struct Hero {
    glm::ivec2 cell;
    int id;
    int level;
};

// What the script buys from each deal, and the heroes on the tower's line when that wave starts.
struct Deal {
    std::vector<Piece> bought;
    std::vector<Hero> board;
};

const Deal kDeals[] = {
    {{{ItemType::Character, kGunner}, {ItemType::Connector, kCorner}, {ItemType::Character, kGunner}},
     {{{2, 3}, kGunner, 1}, {{1, 2}, kGunner, 1}}},
    {{{ItemType::Character, kGunner}, {ItemType::Character, kGunner}}, {{{2, 3}, kGunner, 2}, {{1, 2}, kGunner, 2}}},
    {{}, {{{2, 3}, kGunner, 2}, {{1, 2}, kGunner, 2}}},
};

// The longest a wave, or the start up to the first, may take.
constexpr float kWaveSeconds = 60;

}  // namespace

TEST(ScriptedLevelRun, TheFirstLevelIsWonByTheScriptAlone) {
    testing_support::ProgramRun run("gridcharge-scripted-run");
    ASSERT_FALSE(run.font.empty());
    std::vector<ScriptedPointer> script =
        LoadInputScript((std::filesystem::path(GRIDCHARGE_APP_TEST_DATA_DIR) / "level1_win.txt").string());
    ASSERT_FALSE(script.empty());
    ScheduleInputScript(script, run.runtime.input(), static_cast<float>(run.kScreen.y));
    auto price = [&run](Piece piece) {
        return run.data.itemObjectContainer.GetItemObject<ItemIngameSO>(piece.id, piece.type)->price;
    };

    ASSERT_TRUE(run.StepUntil(
        [] {
            LevelController* level = LevelController::Instance();
            return level && level->isReady;
        },
        kWaveSeconds))
        << "the level was never built";
    std::string battle;
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        const Deal& deal = kDeals[wave - 1];
        int gold = run.level().gold();
        std::string start = "=== WAVE " + std::to_string(wave) + " START ===";
        ASSERT_TRUE(run.StepUntilLogged(start, kWaveSeconds));
        int spent = 0;
        for (Piece piece : deal.bought) spent += price(piece);
        EXPECT_EQ(run.level().gold(), gold - spent);
        for (const Hero& hero : deal.board) {
            Character* on = run.HeroOn(hero.cell);
            ASSERT_NE(on, nullptr) << "no hero on (" << hero.cell.x << ", " << hero.cell.y << ")";
            EXPECT_EQ(on->characterID, hero.id) << hero.cell.x;
            EXPECT_EQ(on->level, hero.level) << hero.cell.x;
        }
        if (wave == 1) {
            run.Frames(8 * 60);  // the enemies on their way and the heroes firing
            battle = run.Picture("battle.png");
        }
        if (wave < 3) {
            ASSERT_TRUE(run.StepUntilLogged("=== WAVE " + std::to_string(wave) + " COMPLETE ===", kWaveSeconds));
            run.Frames(1);  // the wave's gold paid
        }
    }

    ASSERT_TRUE(run.StepUntilLogged("=== ALL WAVES COMPLETE ===", kWaveSeconds));
    EXPECT_GT(run.level().mainHealth, 0);
    std::string cleared = run.Picture("cleared.png");
    run.Frames(static_cast<int>(LevelController::kWinDelay * 60) + 2);
    EXPECT_EQ(DataManager::Level(), 2);
    std::string won = run.Picture("won.png");
    testing_support::ProgramRun::ExpectPictures({battle, cleared, won});
}
