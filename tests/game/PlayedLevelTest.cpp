// Whole levels played headless from the start of the game: heroes placed by the pointer, a tap on
// the fight button for each wave, and the level won or lost.
#include <gtest/gtest.h>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "support/PlayedGame.h"

using testing_support::PlayedGame;

TEST(PlayedLevel, WithoutHeroesTheFirstWaveBreaksTheBaseAndTheLevelIsLost) {
    PlayedGame game;
    ASSERT_TRUE(game.level().isReady);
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

    // The lose popup goes on by itself: the same level again, from its first wave.
    ASSERT_TRUE(game.StepUntil([&] { return LevelController::levelState() == ELevelState::Prepare; }, 10));
    game.Frames(200);
    EXPECT_EQ(game.level().mainHealth, LevelController::kStartHealth);
    EXPECT_EQ(game.level().spawnEnemy->waveIndex, 0);
    EXPECT_TRUE(game.FightButtonShown());
    EXPECT_EQ(DataManager::Level(), 1);
}
