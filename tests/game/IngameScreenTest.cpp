/*
 * Drives the in-game screen as a player would, through taps, and at times through direct calls,
 * then compares its labels, buttons, card row and bars with what the level and game managers hold.
 * The tests build a HudScene, or a BattleScene where a real wave has to be fought, and move time
 * on frame by frame. Timings are given in seconds and turned into frame counts, so an animation
 * can be caught one frame before its end and again on it. Level state, stored level and time scale
 * are reached through static calls, so a test that changes them has to mind what it leaves behind.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Popup/UIPausePopup.h"
#include "engine/core/Time.h"
#include "support/BattleScene.h"
#include "support/HudScene.h"

using testing_support::BattleScene;
using testing_support::HudScene;
using testing_support::ScreenCentreOf;
using testing_support::kFrame;
using testing_support::LogCapture;

namespace {

// Rounds up, so a started frame counts as a whole one and stepping this many frames covers at
// least the given time.
int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }

// stoi throws on text without a leading number and stops at the first character that is no digit,
// so "35.2" would read as 35. Tests that care about the exact text compare the label itself.
int Shown(const engine::Text& label) { return std::stoi(label.text()); }

float CardRowY(UIIngameScreen& screen) { return screen.cardPanel->rectTransform->anchoredPosition().y; }

// Looks at the whole chain of parents, so a control under a hidden parent counts as hidden even if
// its own object is active.
bool ShownNow(const engine::Component& control) { return control.gameObject().activeInHierarchy(); }

}  // namespace

// The cases sit in pairs on both sides of a price: 4 and 5 gold for the refresh, 99 and 100 for
// the power-up. One gold short must change nothing at all, and the exact price must bring the gold
// to 0.
TEST(IngameScreen, RefreshAndPowerUpSpendTheirPriceOnlyWhenTheGoldPaysIt) {
    struct Case {
        const char* name;
        bool powerUp;  // else refresh
        int gold;
        int goldAfter;
        int newDeals;
        int speedBonus;
        bool powerButtonAfter;
    };
    const Case cases[] = {
        {"RefreshWithFour", false, 4, 4, 0, 0, true},
        {"RefreshWithFive", false, 5, 0, 1, 0, true},
        {"PowerUpWith99", true, 99, 99, 0, 0, true},
        {"PowerUpWith100", true, 100, 0, 0, UIIngameScreen::kPowerUpSpeed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene scene;
        UIIngameScreen& screen = scene.screen();
        scene.SetGold(c.gold);
        // Read before the tap, because building the scene may already have dealt cards. The checks
        // below compare differences, not absolute counts.
        int deals = scene.level().countShuffleItem;
        int speed = scene.level().towerPowers[0]->reducePercent;

        scene.Tap(c.powerUp ? *screen.powerButton : *screen.refreshButton);
        EXPECT_EQ(scene.gold(), c.goldAfter);
        EXPECT_EQ(scene.level().countShuffleItem, deals + c.newDeals);
        EXPECT_EQ(scene.level().towerPowers[0]->reducePercent, speed + c.speedBonus);
        EXPECT_EQ(ShownNow(*screen.powerButton), c.powerButtonAfter);
        EXPECT_TRUE(ShownNow(*screen.refreshButton));

        scene.BuildBoard(2);  // the next level offers the power-up again
        EXPECT_TRUE(ShownNow(*screen.powerButton));
    }
}

TEST(IngameScreen, TheFirstLevelHasNoRefreshAndNoTrashCan) {
    struct Case {
        int storedLevel;
        bool sells;  // refresh button, trash can, its price label and its hit test
    };
    for (Case c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.storedLevel);
        HudScene scene(c.storedLevel);
        UIIngameScreen& screen = scene.screen();
        UITrashCan& trash = *screen.trashCan;
        glm::vec2 onTrash = ScreenCentreOf(trash);
        EXPECT_EQ(ShownNow(*screen.refreshButton), c.sells);
        EXPECT_EQ(ShownNow(trash), c.sells);
        EXPECT_TRUE(ShownNow(*screen.powerButton));

        // The price is written on both levels, but its holder becomes active only where the can is
        // offered.
        screen.SetSellPriceText(true, 7);
        EXPECT_EQ(trash.textHolder->activeSelf(), c.sells);
        EXPECT_EQ(trash.text->text(), "7");
        EXPECT_EQ(screen.IsMouseOnTrash(onTrash), c.sells);

        // The can is put away in battle and comes back with the preparation. On level 1, SetUpWave
        // must not bring out a can that was never there.
        scene.Tap(*screen.fightButton);
        screen.SetUpWave();
        EXPECT_EQ(ShownNow(trash), c.sells);
        EXPECT_EQ(screen.IsMouseOnTrash(onTrash), c.sells);
    }
}

// The hit test has to follow the can on both screen shapes, so the expected area is taken from the
// rectangle the layout gives and not from fixed numbers.
TEST(IngameScreen, TheTrashTestIsTrueExactlyOverTheCanAsDrawn) {
    for (glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        SCOPED_TRACE(size.x);
        HudScene scene(2, size);
        UIIngameScreen& screen = scene.screen();
        engine::Rect drawn = screen.trashCan->rectTransform->ScreenRect();
        // A hair inside the corners, which a scaled canvas puts between whole float steps.
        glm::vec2 lo = drawn.min() + 0.01f, hi = drawn.max() - 0.01f, mid = drawn.center();
        struct Point {
            glm::vec2 at;
            bool on;
        };
        const Point points[] = {
            {mid, true},
            {lo, true},
            {hi, true},
            {{lo.x - 1, mid.y}, false},
            {{hi.x + 1, mid.y}, false},
            {{mid.x, lo.y - 1}, false},
            {{mid.x, hi.y + 1}, false},
        };
        // Counts the log lines of the seven probes: the three points inside write one each, and
        // the four that lie a pixel outside write none.
        LogCapture log;
        for (const Point& p : points) EXPECT_EQ(screen.IsMouseOnTrash(p.at), p.on) << p.at.x << "," << p.at.y;
        EXPECT_EQ(log.Count("Mouse is inside rect!"), 3);

        scene.Tap(*screen.fightButton);  // in battle the can is put away
        EXPECT_FALSE(screen.IsMouseOnTrash(mid));
    }
}

// Two waves are planned so that clearing the first leads back to preparation instead of ending the
// level.
TEST(IngameScreen, TheCardRowSlidesDownForTheWaveAndBackUpForThePreparation) {
    BattleScene scene(testing_support::Plan({WaveInfo(10, {testing_support::Turn(0, 1)}),
                                             WaveInfo(10, {testing_support::Turn(0, 1)})}));
    // On level 1 the trash can stays hidden, and the checks after the wave expect it to be back.
    DataManager::SetLevel(2);
    UIIngameScreen& screen = *scene.level().ingameScreen;
    ASSERT_EQ(CardRowY(screen), UIIngameScreen::kCardRowUpY);

    glm::vec2 fight = ScreenCentreOf(*screen.fightButton);
    auto& input = scene.run.t.runtime.input();
    // The press and release are set for the next two frames, so it is known in which frame the
    // slide begins. The release lands in the second step below, and the slide makes its first move
    // in that same frame.
    int64_t next = scene.run.t.runtime.clock().frameCount + 1;
    input.Schedule(next, {engine::PointerEvent::Type::Down, 0, fight});
    input.Schedule(next + 1, {engine::PointerEvent::Type::Up, 0, fight});
    scene.Step(2);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
    EXPECT_FALSE(ShownNow(*screen.fightButton));
    EXPECT_FALSE(ShownNow(*screen.trashCan));
    // One slide frame has already run. If the slide takes 30 frames, these 28 bring it to 29, just
    // short of the end, and the single step after that completes it.
    scene.Step(FramesOf(UIIngameScreen::kSlideDownSeconds) - 2);
    EXPECT_GT(CardRowY(screen), UIIngameScreen::kCardRowDownY);
    scene.Step();
    EXPECT_EQ(CardRowY(screen), UIIngameScreen::kCardRowDownY);

    // KillAll needs an enemy on the field, so this waits for the first one to appear. The limit of
    // 400 frames keeps the test from running for ever if none comes.
    for (int frame = 0; frame < 400 && scene.spawner().enemys.empty(); ++frame) scene.Step();
    scene.KillAll();
    scene.Step();
    ASSERT_EQ(LevelController::levelState(), ELevelState::Prepare);
    EXPECT_TRUE(ShownNow(*screen.fightButton));
    EXPECT_TRUE(ShownNow(*screen.trashCan));
    // A slide takes its first step in the frame it starts.
    scene.Step(FramesOf(UIIngameScreen::kSlideUpSeconds) - 2);
    EXPECT_LT(CardRowY(screen), UIIngameScreen::kCardRowUpY);
    scene.Step();
    EXPECT_EQ(CardRowY(screen), UIIngameScreen::kCardRowUpY);
}

// The screen object outlives the board, so whatever a wave changed on it, a running slide
// included, has to be undone when the next level is built.
TEST(IngameScreen, AKeptScreenStartsEveryLevelPreparedWhateverTheLastLevelLeft) {
    // Rebuilt when the slide down is over, and while it is still under way.
    for (int framesIntoTheWave : {FramesOf(UIIngameScreen::kSlideDownSeconds) + 5, 6}) {
        SCOPED_TRACE(framesIntoTheWave);
        HudScene scene;
        UIIngameScreen* screen = &scene.screen();
        scene.Tap(*screen->fightButton);
        scene.run.t.Step(framesIntoTheWave);
        ASSERT_FALSE(ShownNow(*screen->fightButton));

        scene.BuildBoard(2);
        ASSERT_EQ(&scene.screen(), screen);  // kept, not made afresh
        EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);
        EXPECT_TRUE(ShownNow(*screen->fightButton));
        EXPECT_TRUE(ShownNow(*screen->trashCan));
        EXPECT_EQ(CardRowY(*screen), UIIngameScreen::kCardRowUpY);
        // Another second passes to show that no slide left over from the old wave pulls the row
        // down after the reset.
        scene.run.t.Step(FramesOf(1));
        EXPECT_EQ(CardRowY(*screen), UIIngameScreen::kCardRowUpY);
    }
}

TEST(IngameScreen, TheGoldCountsInWholeValuesOverASecond) {
    HudScene scene;
    UIIngameScreen& screen = scene.screen();
    engine::Text& label = *screen.goldText;
    screen.UpdateGoldText(40, 35, false);
    EXPECT_EQ(label.text(), "35");  // at once

    screen.UpdateGoldText(40, 35, true);
    std::vector<int> shown;
    // Entry i holds the label after i + 1 frames, which is why the value at half a second is read
    // at FramesOf(0.5f) - 1.
    for (int frame = 0; frame < FramesOf(UIIngameScreen::kGoldCountSeconds); ++frame) {
        scene.run.t.Step();
        shown.push_back(Shown(label));
    }
    EXPECT_GE(shown.front(), 39);
    EXPECT_EQ(shown[FramesOf(0.5f) - 1], 36);  // eased: 40 - 5 * 0.75, rounded
    EXPECT_LT(shown[shown.size() - 2], 40);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i], shown[i - 1]);
    EXPECT_EQ(shown.back(), 35);
    EXPECT_EQ(label.text(), "35");  // whole digits only, never "35.2"

    // A count that starts while another runs ends on its own value.
    screen.UpdateGoldText(35, 10, true);
    scene.run.t.Step(FramesOf(0.5f));
    // Begins while the count from 35 to 10 is half done. The 1.5 seconds that follow outlast both
    // counts, so a late write by the first would show in the final text.
    screen.UpdateGoldText(10, 60, true);
    scene.run.t.Step(FramesOf(1.5f));
    EXPECT_EQ(label.text(), "60");

    // Leaving the screen stops a count where it stands.
    screen.UpdateGoldText(60, 0, true);
    scene.run.t.Step(FramesOf(0.25f));
    screen.Deactive();
    std::string stopped = label.text();
    scene.run.t.Step(FramesOf(1));
    EXPECT_EQ(label.text(), stopped);
    // A count that had already finished would also stand still, so this proves it was cut off on
    // its way.
    EXPECT_NE(stopped, "0");
}

TEST(IngameScreen, TheExperienceBarFillsInRealTimeForHalfASecondPerBarWithinBounds) {
    struct Case {
        float from, to, seconds;
    };
    const Case cases[] = {
        {0.2f, 0.3f, 0.1f},  // 0.05 raised to the least
        {0.0f, 1.0f, 0.4f},  // 0.5 lowered to the most
        {0.2f, 0.6f, 0.2f},
        {0.9f, 0.5f, 0.2f},
    };
    HudScene scene;
    UIIngameScreen& screen = scene.screen();
    engine::Image& bar = *screen.expFillImage;
    engine::Time::SetTimeScale(0);  // game time stands still; the bar does not
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // A fill still running from the previous case would overwrite the starting amount set
        // next.
        screen.expTween.Kill();
        bar.SetFillAmount(c.from);
        // Raised through the tracker's event, which also shows that the screen listens to it.
        EnemyTracker::UpExpBarAction.Raise(c.to);
        scene.run.t.Step(FramesOf(c.seconds) - 1);
        EXPECT_NE(bar.fillAmount(), c.to);
        scene.run.t.Step();
        EXPECT_FLOAT_EQ(bar.fillAmount(), c.to);
    }

    // A second fill starts where the first one stopped, and the first writes no more.
    bar.SetFillAmount(0);
    screen.UpdateExpFill(1);
    scene.run.t.Step(8);
    float reached = bar.fillAmount();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    screen.UpdateExpFill(0.5f);
    scene.run.t.Step();
    // Which side of 0.5 the first fill had reached is left open, hence min and max. Lying strictly
    // between the two rules out both a restart from elsewhere and a jump to the target.
    EXPECT_GT(bar.fillAmount(), std::min(reached, 0.5f));
    EXPECT_LT(bar.fillAmount(), std::max(reached, 0.5f));
    scene.run.t.Step(FramesOf(UIIngameScreen::kExpMaxSeconds));
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.5f);
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST(IngameScreen, PauseShowsThePausePopupAndItsCloseResumesTheGame) {
    HudScene scene;
    GameManager& game = scene.run.game();
    // The game must be playing before the pause, as that is the state the closed popup has to
    // return to.
    game.SwitchGameState(GameState::Playing);
    scene.Tap(*scene.screen().pauseButton);
    EXPECT_TRUE(game.isGamePaused());
    auto* popup = dynamic_cast<UIPausePopup*>(scene.run.ui().CurrentPopup.Get());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowing());

    popup->Hide();
    // Waits out the popup's closing delay and one frame more before looking for the resumed game.
    scene.run.t.Step(FramesOf(PopupUI::kScalePunchCloseDelay) + 1);
    EXPECT_FALSE(game.isGamePaused());
    EXPECT_EQ(game.currentGameState(), GameState::Playing);
}

TEST(IngameScreen, TheVictoryBurstPlaysWhenTheLevelIsWon) {
    HudScene scene;
    ASSERT_FALSE(scene.screen().fxWin->isPlaying());
    scene.screen().OnWin();
    EXPECT_TRUE(scene.screen().fxWin->isPlaying());
    // A few frames on, the burst must still be alive, so it was not merely started and ended at
    // once.
    scene.run.t.Step(4);
    EXPECT_TRUE(scene.screen().fxWin->IsAlive());
}
