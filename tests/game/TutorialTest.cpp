// The first level's lesson played through the pointer from the start of the game: the hand shows
// the first card, then the second, with the fight button hidden, and then taps on the fight button.
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Screen/UICardDisplay.h"
#include "support/PlayedGame.h"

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
    EXPECT_EQ(LevelController::levelState(), ELevelState::Prepare);

    game.Tap(game.FightButtonCentre());
    EXPECT_EQ(LevelController::levelState(), ELevelState::Battle);
    EXPECT_FALSE(game.HandShown());
    EXPECT_FALSE(game.tutorial().isRunning());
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

TEST(Tutorial, OnlyTheStoredFirstLevelHasTheLesson) {
    PlayedGame game(2);
    EXPECT_FALSE(TutorialManager::Instance()->isRunning());
    EXPECT_FALSE(TutorialManager::Instance()->handRect->gameObject().activeInHierarchy());
    EXPECT_TRUE(game.FightButtonShown());
}
