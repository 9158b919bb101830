/*
 * Runs the game scene frame by frame and checks the order in which starting up, changing level,
 * leaving a level and pausing take effect. Start-up is driven from a stored level: data and board
 * appear at one second, and preparation, with its announcement and music, follows at two seconds
 * or once the dialogue is closed. Tests on a started game build on that state and step to the
 * curtain's closed and opened times, because much of the work waits for those moments. The last
 * test leaves the scene out and looks up power card values on a bare manager.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "engine/core/Time.h"
#include "support/DialogueTaps.h"
#include "support/BareGameManager.h"
#include "support/GameSceneRun.h"

using testing_support::GameSceneRun;
using testing_support::TapThroughDialogue;

namespace {

// What the level announcement reported, and when.
struct Announcements {
    // Both fields hold their defaults before the connection below is made, so -1 in level means
    // that no announcement has arrived.
    int count = 0;
    int level = -1;
    // The handler captures this, so the object must stay where it was built; a copy would leave
    // the handler writing to the old address.
    engine::Event<LevelController&>::Connection connection =
        LevelController::OnLoadLevel.Connect([this](LevelController& controller) {
            ++count;
            level = controller.currentLevel();
        });
};

bool MusicIs(const char* name) {
    // With no clip played yet the result is false, so a negative check also passes before any
    // music has started.
    const auto& clip = AudioManager::Instance()->lastMusicClip;
    return clip && clip->name() == name;
}

bool SaveExists(const GameSceneRun& run) { return std::filesystem::exists(run.folder.File("user_data.gz")); }

template <class T>
bool CurrentScreenIs(GameSceneRun& run) {
    // A missing current screen also gives false, since dynamic_cast of a null pointer yields null.
    return dynamic_cast<T*>(run.ui().CurrentScreen.Get()) != nullptr;
}

struct StartUpCase {
    const char* name;
    int storedLevel;
    int tiles;           // built at 1 s; 0 when the main screen is shown instead
    bool dialogue;       // the level's dialogue delays the announcement until the popup closes
    int announcedLevel;  // currentLevel as the announcement sees it
};

class StartUp : public ::testing::TestWithParam<StartUpCase> {};

TEST_P(StartUp, DataAndBoardAtOneSecondPreparationAtTwo) {
    const StartUpCase& c = GetParam();
    GameSceneRun run(c.storedLevel);
    Announcements announced;

    // 64 frames make one second here, so 63 stops one frame short and pins the save file and the
    // board to the very next frame.
    run.t.Step(63);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(SaveExists(run));
    EXPECT_TRUE(run.level().listTile.empty());

    run.t.Step(1);  // 1 s
    EXPECT_TRUE(SaveExists(run));
    EXPECT_TRUE(run.ui().ready);
    EXPECT_EQ(static_cast<int>(run.level().listTile.size()), c.tiles);
    if (c.tiles) {
        EXPECT_TRUE(CurrentScreenIs<UIIngameScreen>(run));
        EXPECT_EQ(run.level().currentLevel(), c.storedLevel);
    } else {
        EXPECT_TRUE(CurrentScreenIs<UIMainScreen>(run));
        // On the main screen no level is loaded, so currentLevel is 0 although level 6 is stored.
        EXPECT_EQ(run.level().currentLevel(), 0);
    }

    // Frame 127 of 128: neither the announcement nor a popup may come before the splash has
    // completed.
    run.t.Step(63);
    EXPECT_EQ(announced.count, 0);
    EXPECT_FALSE(run.ui().CurrentPopup);
    run.t.Step(1);  // 2 s: the splash completes
    EXPECT_FALSE(run.ui().splashLoading->IsActive);
    if (c.dialogue) {
        EXPECT_TRUE(dynamic_cast<UIDialoguePopup*>(run.ui().CurrentPopup.Get()));
        EXPECT_EQ(announced.count, 0);
        EXPECT_FALSE(MusicIs("BGM"));
        // Closing the popup releases the announcement, so the shared checks below hold for both
        // kinds of level only after these taps.
        EXPECT_TRUE(TapThroughDialogue(run.t));
    }
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(announced.level, c.announcedLevel);
    EXPECT_TRUE(MusicIs("BGM"));
    EXPECT_EQ(run.game().currentGameState(), GameState::Menu);
}

INSTANTIATE_TEST_SUITE_P(Levels, StartUp,
                         ::testing::Values(StartUpCase{"FirstLevelWithDialogue", 1, 16, true, 1},
                                           StartUpCase{"FifthLevelAtOnce", 5, 30, false, 5},
                                           StartUpCase{"SixthLevelOnTheMainScreen", 6, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing connects to OnLoadLevel here, which shows that the music does not depend on a listener.
// Level 5 has no dialogue, so two seconds are enough.
TEST(Prepare, WithoutSubscribersTheMusicStillStarts) {
    GameSceneRun run(5);
    run.t.StepSeconds(2);
    EXPECT_TRUE(MusicIs("BGM"));
}

// A game started into stored level 5, its start-up over.
struct StartedGame : ::testing::Test {
    GameSceneRun run{5};
    StartedGame() { run.t.StepSeconds(2); }
};

TEST_F(StartedGame, PlayLevelBuildsBehindTheCurtainThenPrepares) {
    // Connected after start-up, so the count covers only the announcement that PlayLevel leads to.
    Announcements announced;
    run.game().PlayLevel(4);
    EXPECT_EQ(run.game().currentGameState(), GameState::Menu);
    EXPECT_EQ(run.level().listTile.size(), 30u);  // still level 5

    run.t.StepSeconds(UIManager::kCurtainClosed);
    EXPECT_EQ(run.game().currentGameState(), GameState::Playing);
    EXPECT_EQ(run.level().currentLevel(), 4);
    EXPECT_EQ(run.level().listTile.size(), 25u);
    EXPECT_EQ(announced.count, 0);

    // Both constants count from the start of the curtain, so the difference carries the run on to
    // the opened moment.
    run.t.StepSeconds(UIManager::kCurtainOpened - UIManager::kCurtainClosed);
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(announced.level, 4);
}

TEST_F(StartedGame, NextPlaysTheStoredLevel) {
    // The board still shows level 5, so reaching level 4 proves that Next reads the stored level
    // rather than adding one to the current one.
    DataManager::SetLevel(4);
    run.game().Next();
    run.t.StepSeconds(UIManager::kCurtainClosed);
    EXPECT_EQ(run.level().currentLevel(), 4);
    EXPECT_EQ(run.level().listTile.size(), 25u);
}

TEST_F(StartedGame, ContinueClearsTheBoardBeforeTheCurtainCovers) {
    Announcements announced;
    // Handles taken before the call turn false when their objects are destroyed, which shows more
    // than an emptied list would.
    engine::Handle<TileObject> tile = run.level().listTile.front();
    engine::Handle<TowerPower> tower = run.level().towerPowers.front();
    run.game().Continue();
    EXPECT_FALSE(tile);
    EXPECT_FALSE(tower);
    EXPECT_TRUE(run.level().listTile.empty());
    EXPECT_TRUE(run.level().listWallObject.empty());
    // Only the board goes at once; the screen is swapped when the curtain has closed.
    EXPECT_TRUE(CurrentScreenIs<UIIngameScreen>(run));

    run.t.StepSeconds(UIManager::kCurtainClosed);
    EXPECT_TRUE(CurrentScreenIs<UIMainScreen>(run));
    run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_EQ(announced.count, 0);  // no preparation follows
    EXPECT_EQ(run.game().currentGameState(), GameState::Menu);
}

// Two pauses are undone by one resume. Resuming leads to Playing even though the game was in Menu
// before the first pause.
TEST_F(StartedGame, PauseIsAStateNotACount) {
    run.game().PauseGame();
    run.game().PauseGame();
    EXPECT_EQ(run.game().currentGameState(), GameState::Pause);
    EXPECT_TRUE(run.game().isGamePaused());
    run.game().ResumeGame();
    EXPECT_EQ(run.game().currentGameState(), GameState::Playing);
    EXPECT_FALSE(run.game().isGamePaused());
}

TEST(PowerCardValue, FollowsTheCardsLevelAndStaysAtItsLastValue) {
    testing_support::TestRuntime t;
    GameManager& game = *testing_support::AddBareGameManager(t.scene());
    PowerCardSO cards{{{.powerCardType = PowerCardType::IncreaseSpeedEletric, .powerCardValues = {10, 20, 30}},
                       {.powerCardType = PowerCardType::BounsCoin, .powerCardValues = {50}}}};
    game.powerCardSO = &cards;
    std::vector<int> values;
    // Level n reads value n - 1: level 0 gives 0, level 1 gives 10, and level 4, past the three
    // values, stays at 30.
    for (int level : {0, 1, 2, 3, 4}) {
        game.powerCardData.increaseSpeedElectric = level;
        values.push_back(game.GetPowerCardData(PowerCardType::IncreaseSpeedEletric));
    }
    EXPECT_EQ(values, (std::vector<int>{0, 10, 20, 30, 30}));
    EXPECT_EQ(game.GetPowerCardData(PowerCardType::BounsCoin), 0);  // a card without a level
    game.powerCardData.increaseDamage = 1;
    EXPECT_EQ(game.GetPowerCardData(PowerCardType::IncreaseDamage), 0);  // not in the catalogue
}

}  // namespace
