// The pause popup and the power-card choice over a running level: the game stays paused while
// either is open, and neither outlives the level.
#include <algorithm>

#include <gtest/gtest.h>

#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIPausePopup.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Time.h"
#include "support/BattleScene.h"
#include "support/PowerCardChoice.h"

using testing_support::BattleScene;
using testing_support::ChooseCard;
using testing_support::Plan;
using testing_support::Press;
using testing_support::Turn;

namespace {

// Long enough for the pause popup's closing animation and its close callback, and for a taken
// power card's pop and stars before its popup closes.
constexpr float kClosed = 0.6f;
constexpr float kChoiceClosed = 1.2f;

// Walks the manager's list of existing popups and asks each one of type T whether it shows, so a
// popup that still exists but is hidden counts as not showing.
template <class T>
bool Showing() {
    for (const auto& popup : UIManager::Instance()->listPopupExist)
        if (auto* found = dynamic_cast<T*>(popup.Get()); found && found->isShowing()) return true;
    return false;
}

struct Level : BattleScene {
    // Steps until two enemies are on the field, since a test reads the first of them. The limit of
    // 400 frames ends the loop even if they do not come.
    Level() : BattleScene(Plan({WaveInfo(10, {Turn(0, 2)})})) {
        level().StartBattle();
        for (int frame = 0; frame < 400 && spawner().enemys.size() < 2; ++frame) Step();
    }
    UIIngameScreen& screen() { return *level().ingameScreen; }
    void PressPause() { Press(run.t, *screen().pauseButton); }
    // Presses the real close button and waits for the close to finish. A failed ASSERT leaves just
    // this helper; the calling test goes on after it.
    void ClosePause() {
        UIPausePopup* popup = UIManager::Instance()->GetPopupActive<UIPausePopup>();
        ASSERT_TRUE(popup && popup->isShowing());
        Press(run.t, *popup->closeButton);
        StepSeconds(kClosed);
    }
    // The last kill of the level, and the level-up it brings.
    void WinWithALevelUp() {
        KillAll();
        // The choice is asked for before the frame is stepped, so the first frame after the kills
        // already runs with it.
        game().ShowPowerCardPopup();
        Step();
    }
    bool Won() { return Showing<UIWinPopup>(); }
};

TEST(PauseReasons, TheGameResumesOnlyWhenThePausePopupAndTheChoiceHaveBothClosed) {
    // Each order of closing gets a new level. The pause must hold after the first close and end
    // after the second, whichever popup goes first.
    for (bool choiceClosesFirst : {true, false}) {
        SCOPED_TRACE(choiceClosesFirst ? "the choice closes first" : "the pause popup closes first");
        Level scene;
        scene.PressPause();
        ASSERT_TRUE(Showing<UIPausePopup>());
        // A ball in flight kills during the pause; its level-up opens a choice.
        scene.game().ShowPowerCardPopup();
        ASSERT_TRUE(scene.game().IsPowerCardChoiceOpen());
        if (choiceClosesFirst) {
            ChooseCard(scene.run.t);
            scene.StepSeconds(kChoiceClosed);
            EXPECT_FALSE(scene.game().IsPowerCardChoiceOpen());
            EXPECT_TRUE(scene.game().isGamePaused()) << "the pause popup still shows";
            scene.ClosePause();
        } else {
            UIManager::Instance()->GetPopupActive<UIPausePopup>()->Hide();  // its close button, under the choice
            scene.StepSeconds(kClosed);
            EXPECT_TRUE(scene.game().isGamePaused()) << "the choice is still open";
            ChooseCard(scene.run.t);
            scene.StepSeconds(kChoiceClosed);
        }
        EXPECT_FALSE(scene.game().isGamePaused());
        // The game's own flag is not enough: the resume must also have reached the enemies on the
        // field.
        EXPECT_FALSE(scene.spawner().enemys.front()->paused());
    }
}

TEST(LevelEnd, TheWinWaitsForAChoiceTheLastKillOpened) {
    struct Case {
        const char* what;
        float tapAfter;  // seconds after the last kill
        bool closesBeforeTheWinsDelay;
    };
    const Case cases[] = {
        {"the choice closes before the win's delay", testing_support::kPowerCardOpeningSeconds, true},
        {"the choice stays open past it", 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level scene;
        double killedAt = engine::Time::GameTime();
        // Measures in game time and reads the clock at each call, so the same lambda serves for
        // the messages, the closing time and the win.
        auto since = [&] { return engine::Time::GameTime() - killedAt; };
        scene.WinWithALevelUp();
        ASSERT_TRUE(scene.game().IsPowerCardChoiceOpen());
        // In the first row tapAfter equals the opening time, so the wait here is zero; the second
        // row waits longer before a card is taken.
        scene.StepSeconds(c.tapAfter - testing_support::kPowerCardOpeningSeconds);
        ChooseCard(scene.run.t);
        // The win is looked for before every step while the choice is open, so a win popup that
        // appears even briefly over it is caught.
        for (int frame = 0; frame < 200 && scene.game().IsPowerCardChoiceOpen(); ++frame) {
            EXPECT_FALSE(scene.Won()) << "over the open choice, at " << since();
            scene.Step();
        }
        double closedAt = since();
        // Makes sure the row really falls on its side of the win's delay. Without it a change in
        // the popup's timing could leave both rows testing the same branch.
        ASSERT_EQ(closedAt < LevelController::kWinDelay, c.closesBeforeTheWinsDelay);
        for (int frame = 0; frame < 200 && !scene.Won(); ++frame) scene.Step();
        // The win is due at the later of two moments. In the first row that is the delay itself;
        // in the second the choice closes after the delay, so the win is due at once on closing.
        // Three frames of slack cover the stepping.
        EXPECT_NEAR(since(), std::max<double>(LevelController::kWinDelay, closedAt), 3 * testing_support::kFrame);
        EXPECT_FALSE(Showing<UIPowerCardPopup>());
        EXPECT_EQ(DataManager::Level(), 2);
    }
}

TEST(LevelEnd, ThePauseButtonDoesNothingOnceTheLevelHasEnded) {
    Level scene;
    scene.KillAll();
    scene.Step();
    // One frame after the last kill the level has ended but its win popup is still to come. A
    // pause accepted in this gap would lie over the ending.
    ASSERT_EQ(LevelController::levelState(), ELevelState::End);
    scene.PressPause();
    EXPECT_FALSE(Showing<UIPausePopup>());
    EXPECT_FALSE(scene.game().isGamePaused());
    scene.StepSeconds(LevelController::kWinDelay);
    EXPECT_TRUE(scene.Won());
}

TEST(LevelEnd, ALossTakesDownAnOpenChoiceAndTheLosePopupShows) {
    for (int choices : {1, 2}) {
        SCOPED_TRACE(choices == 1 ? "one choice" : "a second level-up waiting behind the first");
        Level scene;
        for (int i = 0; i < choices; ++i) scene.game().ShowPowerCardPopup();
        scene.StepSeconds(testing_support::kPowerCardOpeningSeconds);
        ASSERT_TRUE(scene.game().isGamePaused());
        // Damage equal to the whole starting health loses the level in one hit, while the open
        // choice still has the game paused.
        scene.level().TakeDamage(LevelController::kStartHealth);  // the hit that lands with the level-up
        scene.StepSeconds(kChoiceClosed);
        EXPECT_FALSE(Showing<UIPowerCardPopup>());
        EXPECT_FALSE(scene.game().IsPowerCardChoiceOpen()) << "no waiting choice opens over the lose popup";
        EXPECT_TRUE(Showing<UILosePopup>());
        // No card was taken here, so the loss itself has to release the choice's hold on the game.
        EXPECT_FALSE(scene.game().isGamePaused());
    }
}

TEST(LevelEnd, LeavingALevelTakesDownItsPausePopupAndChoice) {
    struct Case {
        const char* what;
        bool toMainScreen;
        GameState after;
    };
    const Case cases[] = {{"to the main screen", true, GameState::Menu}, {"into the next level", false, GameState::Playing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level scene;
        scene.PressPause();
        scene.game().ShowPowerCardPopup();
        scene.game().ShowPowerCardPopup();  // a second level-up waits behind the first
        if (c.toMainScreen)
            scene.game().Continue();
        else
            scene.game().PlayLevel(1);
        // Waits for the curtain and then for a full popup close, so that a close callback left
        // over from the old level would have had time to run and change the state checked below.
        scene.StepSeconds(UIManager::kCurtainOpened + kClosed);
        EXPECT_FALSE(Showing<UIPausePopup>());
        EXPECT_FALSE(Showing<UIPowerCardPopup>());
        EXPECT_FALSE(scene.game().IsPowerCardChoiceOpen());
        EXPECT_EQ(scene.game().currentGameState(), c.after) << "no stale close resumed or paused the game";
    }
}

}  // namespace
