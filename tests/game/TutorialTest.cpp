// The first level's lesson played through the pointer from the start of the game: the hand shows
// the first card, then the second, with the fight button hidden, and then taps on the fight button.
// And the panel that lifts one button above an overlay for a press.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "Scripts/UI/UITutorialPanel.h"
#include "engine/ui/Canvas.h"
#include "support/PlayedGame.h"

using testing_support::GameSceneRun;
using testing_support::PlayedGame;

namespace {

// Level 1 deals a gunner, the corner that turns the tower's row up, and a second gunner.
constexpr size_t kGunner = 0, kCorner = 1, kSecondGunner = 2;

struct Lesson : PlayedGame {
    TutorialManager& tutorial() { return *TutorialManager::Instance(); }
    engine::RectTransform& hand() { return *tutorial().handRect; }
    bool HandShown() { return hand().gameObject().activeInHierarchy(); }
    glm::vec2 HandAt() { return glm::vec2(hand().transform().position()); }
    glm::vec2 CardAt(size_t index) { return glm::vec2(screen().cardPanel->listCard[index]->transform().position()); }
    UICardDisplay* Card(size_t index) { return screen().cardPanel->listCard[index].Get(); }
    void Seconds(float seconds) { run.t.StepSeconds(seconds); }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* where) {
    EXPECT_LT(glm::distance(actual, expected), 2.0f) << where << ": (" << actual.x << ", " << actual.y << ") for ("
                                                     << expected.x << ", " << expected.y << ")";
}

}  // namespace

TEST(Tutorial, TheHandLeadsFromTheFirstCardToTheSecondAndThenToTheFightButton) {
    Lesson game;
    ASSERT_TRUE(game.tutorial().isRunning());
    EXPECT_TRUE(game.HandShown());
    EXPECT_FALSE(game.FightButtonShown());
    EXPECT_EQ(game.tutorial().target(), game.Card(kGunner));

    // The hand glides from the card to (2, 3) in 1.5 s, rests there, and starts again every 3 s.
    ASSERT_TRUE(game.StepUntil([&] { return glm::distance(game.HandAt(), game.CardAt(kGunner)) < 1; },
                               TutorialManager::kRepeatSeconds + 0.1f));
    game.Seconds(TutorialManager::kGlideSeconds + 0.1f);
    ExpectNear(game.HandAt(), game.ScreenOf(TutorialManager::FirstCell()), "on the first cell");

    game.BuyCard(kGunner, TutorialManager::FirstCell());
    ASSERT_NE(game.HeroOn(TutorialManager::FirstCell()), nullptr);
    game.Frames(2);
    EXPECT_FALSE(game.FightButtonShown());
    EXPECT_EQ(game.tutorial().target(), game.Card(kCorner));
    game.Seconds(TutorialManager::kGlideSeconds + 0.1f);
    ExpectNear(game.HandAt(), game.ScreenOf(TutorialManager::SecondCell()), "on the second cell");

    game.BuyCard(kCorner, TutorialManager::SecondCell());
    game.Frames(2);
    ASSERT_TRUE(game.FightButtonShown());
    EXPECT_TRUE(game.HandShown());
    game.Seconds(TutorialManager::kRepeatSeconds);  // no glide left running
    ExpectNear(game.HandAt(), game.FightButtonCentre(), "on the fight button");
    EXPECT_EQ(game.tutorial().skeletonGraphic->layerAnimator[0], TutorialManager::kClickAnimation);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);

    game.Tap(game.FightButtonCentre());
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
    EXPECT_FALSE(game.HandShown());
    EXPECT_FALSE(game.tutorial().isRunning());
    EXPECT_TRUE(game.tutorial().skeletonGraphic->layerAnimator.empty());  // a replay glides unclicking
}

// Whatever order the cards are bought in, the fight button comes once the first two are, also
// when the last of them empties the row and a new hand is dealt at once.
TEST(Tutorial, TheFightButtonComesOnceTheFirstTwoCardsAreBoughtInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<size_t> order;
    };
    const Case cases[] = {
        {"second first", {kCorner, kGunner}},
        {"the row emptied by the first card", {kSecondGunner, kCorner, kGunner}},
        {"the row emptied by the second card", {kGunner, kSecondGunner, kCorner}},
    };
    const Coordinate cells[] = {{2, 3}, {2, 2}, {1, 2}};  // by card
    const int prices[] = {10, 5, 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lesson game;
        int spent = 0;
        for (size_t bought = 0; bought < c.order.size(); ++bought) {
            EXPECT_FALSE(game.FightButtonShown()) << bought << " bought";
            game.BuyCard(c.order[bought], cells[c.order[bought]]);
            game.Seconds(0.1f);
            spent += prices[c.order[bought]];
        }
        EXPECT_TRUE(game.FightButtonShown());
        EXPECT_EQ(game.level().gold(), 30 - spent);
        game.Tap(game.FightButtonCentre());
        EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
        EXPECT_FALSE(game.HandShown());
    }
}

TEST(Tutorial, TheLessonBeginsWhenTheDialogueHasClosedAndOnlyOnTheStoredFirstLevel) {
    for (int storedLevel : {1, 2}) {
        SCOPED_TRACE(storedLevel);
        GameSceneRun run(storedLevel);
        run.t.StepSeconds(PlayedGame::kStartUpSeconds);
        ASSERT_NE(testing_support::ShownDialoguePopup(), nullptr);
        TutorialManager& tutorial = *TutorialManager::Instance();
        EXPECT_FALSE(tutorial.isRunning());
        EXPECT_FALSE(tutorial.handRect->gameObject().activeInHierarchy());

        ASSERT_TRUE(testing_support::TapThroughDialogue(run.t));
        run.t.Step(2);
        bool lesson = storedLevel == 1;
        EXPECT_EQ(tutorial.isRunning(), lesson);
        EXPECT_EQ(tutorial.handRect->gameObject().activeInHierarchy(), lesson);
        EXPECT_EQ(run.level().ingameScreen->fightButton->gameObject().activeInHierarchy(), !lesson);
    }
}

TEST(TutorialPanel, LiftsTheButtonAboveTheOverlayAndHandsOnItsPress) {
    GameSceneRun run(2);
    run.t.StepSeconds(PlayedGame::kStartUpSeconds);
    testing_support::TapThroughDialogue(run.t);
    UITutorialPanel& panel = *run.t.scene().FindAll<UITutorialPanel>().front();
    engine::Button& button = *run.level().ingameScreen->fightButton;
    int called = 0;
    constexpr float kDelay = 0.25f;
    panel.TutorialClick(button, kDelay, [&] { ++called; });
    EXPECT_FALSE(button.interactable);
    EXPECT_FALSE(panel.holder->activeSelf());

    run.t.StepSeconds(UITutorialPanel::kOverlayDelay + 0.02f);
    EXPECT_TRUE(panel.holder->activeSelf());
    EXPECT_FALSE(panel.hand->gameObject().activeSelf());
    run.t.StepSeconds(kDelay);
    ASSERT_TRUE(panel.hand->gameObject().activeSelf());
    auto* lifted = button.gameObject().GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_FALSE(button.interactable);  // while the highlight closes in
    float before = panel.imgFocus->pixelsPerUnitMultiplier();
    run.t.Step(4);
    EXPECT_LT(panel.imgFocus->pixelsPerUnitMultiplier(), before);

    run.t.StepSeconds(UITutorialPanel::kFocusSeconds);
    ASSERT_TRUE(button.interactable);
    testing_support::Press(run.t, button);  // drawn above the overlay, so the press reaches it
    run.t.Step();
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(panel.holder->activeSelf());
    EXPECT_EQ(button.gameObject().GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);  // the button's own handler too

    LevelController::SetLevelState(ELevelState::Prepare);
    button.gameObject().SetActive(true);
    testing_support::Press(run.t, button);
    EXPECT_EQ(called, 1);  // the hand-over is once
}
