// Whole levels played headless from the start of the game: heroes placed by the pointer, a tap on
// the fight button for each wave, and the level won or lost.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/WaveEvents.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "support/PlayedGame.h"

using testing_support::PlayedGame;

// Level 1's tower stands on (0, 2) and fires to the right. Its lesson asks for the first two cards
// (a gunner and the corner that turns the row up) before the fight button shows.
TEST(PlayedLevel, WithoutHeroesOnTheTowersLineTheFirstWaveBreaksTheBaseAndTheLevelIsLost) {
    PlayedGame game;
    ASSERT_TRUE(game.level().isReady);
    EXPECT_FALSE(game.FightButtonShown());
    game.BuyCard(0, {3, 0});
    game.BuyCard(1, {1, 0});
    game.Frames(2);
    ASSERT_TRUE(game.FightButtonShown());
    game.PressFight();
    EXPECT_FALSE(game.FightButtonShown());
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);

    ASSERT_TRUE(game.StepUntil([] { return LevelController::levelState() == ELevelState::End; }, 120));
    EXPECT_EQ(game.level().mainHealth, 0);
    EXPECT_EQ(game.Count("=== WAVE 1 START ==="), 1);
    EXPECT_EQ(game.Count("=== WAVE 1 COMPLETE ==="), 0);
    EXPECT_EQ(game.Count("=== ALL WAVES COMPLETE ==="), 0);
    EXPECT_TRUE(game.level().spawnEnemy->enemys.empty());
    EXPECT_EQ(EnemyTracker::totalExp, 0);  // the enemies the loss kills give nothing
    EXPECT_EQ(game.run.t.scene().FindAll<UILosePopup>().size(), 1u);
    EXPECT_TRUE(game.run.t.scene().FindAll<UIWinPopup>().empty());
    EXPECT_EQ(DataManager::Level(), 1);

    // The lose popup's button plays the same level again, from its first wave.
    game.Frames(30);  // the popup has opened
    UILosePopup* popup = game.run.t.scene().FindAll<UILosePopup>().front();
    testing_support::Press(game.run.t, *popup->continueButton);
    ASSERT_TRUE(game.StepUntil([&] { return LevelController::levelState() == ELevelState::Prepare; }, 10));
    // The level opens with its dialogue again, and then with its lesson.
    ASSERT_TRUE(game.StepUntil([&] { return TutorialManager::Instance()->isRunning(); }, 10));
    EXPECT_EQ(game.level().mainHealth, LevelController::kStartHealth);
    EXPECT_EQ(game.level().spawnEnemy->waveIndex, 0);
    EXPECT_FALSE(game.FightButtonShown());
    EXPECT_EQ(DataManager::Level(), 1);
}

TEST(PlayedLevel, ThreeHeroesOnTheTowersLineWinTheFirstLevel) {
    PlayedGame game;
    std::vector<std::string> events;
    auto start = WaveEvents::OnWaveStart.Connect([&](int wave) { events.push_back("start " + std::to_string(wave)); });
    auto completed =
        WaveEvents::OnWaveCompleted.Connect([&](int wave) { events.push_back("completed " + std::to_string(wave)); });
    auto all = WaveEvents::OnAllWavesCompleted.Connect([&] { events.push_back("all completed"); });

    // The lesson's gunner on (2, 3) and the corner on (2, 2) turn the row up into the gunner; an
    // archer on (1, 2) and the second gunner, merged into the first, make three.
    game.BuyCard(0, {2, 3});
    game.BuyCard(1, {2, 2});
    game.BringHero(2, {1, 2});
    game.BuyCard(2, {2, 3});
    game.Frames(2);
    ASSERT_NE(game.HeroOn({1, 2}), nullptr);
    EXPECT_EQ(game.HeroOn({1, 2})->characterObject->ID, 2);
    ASSERT_NE(game.HeroOn({2, 3}), nullptr);
    EXPECT_EQ(game.HeroOn({2, 3})->level, 2);
    EXPECT_EQ(game.level().gold(), 5);

    // Each wave's gold comes as its preparation begins.
    const auto& waves = game.level().spawnEnemy->currentInfo.waveInfo;
    ASSERT_EQ(waves.size(), 3u);
    int goldBeforeWave = 5;
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        if (wave > 1) goldBeforeWave += waves[static_cast<size_t>(wave - 1)].coinBouns;
        EXPECT_EQ(game.level().gold(), goldBeforeWave);
        EXPECT_EQ(game.screen().waveText->text(), "Wave " + std::to_string(wave) + "/3");
        ASSERT_TRUE(game.FightButtonShown());
        game.PressFight();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Battle);
        ASSERT_TRUE(game.StepUntil([] { return LevelController::levelState() != ELevelState::Battle; }, 180));
    }
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    EXPECT_EQ(events, (std::vector<std::string>{"start 1", "completed 2", "start 2", "completed 3", "start 3",
                                                "all completed"}));
    EXPECT_EQ(game.Count("=== ALL WAVES COMPLETE ==="), 1);
    EXPECT_GT(game.level().mainHealth, 0);
    // 6, 10 and 14 enemies of 10 experience but the last one, a goblin of 15: 60 after the first
    // wave, a level-up at 100 in the second (the bar starts empty again, what went past is
    // dropped) and 60 toward the next, a level-up in the third after four kills and the other 105
    // toward the next.
    EXPECT_EQ(EnemyTracker::currentLevel, 2);
    EXPECT_EQ(EnemyTracker::totalExp, 105);
    EXPECT_FALSE(game.run.game().isGamePaused());  // the power card was chosen and the game went on

    game.run.t.StepSeconds(LevelController::kWinDelay);
    EXPECT_EQ(DataManager::Level(), 2);
    EXPECT_EQ(game.run.t.scene().FindAll<UIWinPopup>().size(), 1u);
}
