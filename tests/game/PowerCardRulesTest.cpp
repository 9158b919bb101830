/*
 * Checks how power cards gain levels, when they are on offer, what taking one does, and how a
 * level-up opens the choice popup. The tests share a fixture that puts a small catalogue into a
 * battle scene's game, then either apply cards directly or raise the level-up event and tap the
 * popup. Where the outcome hangs on chance the draws are scripted, so the drawn tile, hero or card
 * order is known. The catalogue has to be set before a card is applied or a level-up raised,
 * because the offers are built from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "support/BattleScene.h"
#include "support/PowerCardChoice.h"
#include "support/ScriptedRandom.h"

using testing_support::BattleScene;
using testing_support::CardTypesOf;
using testing_support::ShownPowerCardPopup;
using testing_support::Plan;
using testing_support::ScriptedRandom;
using testing_support::Turn;

namespace {

// The game is handed the address of the catalogue, so the catalogue lives in the fixture and lasts
// for the whole test body.
struct PowerCards : ::testing::Test {
    BattleScene scene{Plan({WaveInfo(10, {Turn(0, 1)}), WaveInfo(20, {Turn(0, 1)})})};
    PowerCardSO cards;

    GameManager& game() { return scene.game(); }
    // The catalogue the game uses from now on.
    void UseCards(std::vector<PowerCardInfo> infos) {
        // A second call refills the same object, so the address the game holds stays good while
        // the new list replaces the old one whole.
        cards.powerCardInfos = std::move(infos);
        game().powerCardSO = &cards;
    }
    std::vector<PowerCardType> Available() {
        std::vector<PowerCardType> types;
        for (const PowerCardInfo& card : game().GetAvailablePowerCards()) types.push_back(card.powerCardType);
        return types;
    }
    // The list is asked for afresh on every call, so the answer follows takes and board changes
    // made since the last one.
    bool Offered(PowerCardType type) {
        auto types = Available();
        return std::find(types.begin(), types.end(), type) != types.end();
    }
    // Taps the popup's first card and waits until the popup has closed.
    void ChooseFirstCard() {
        // A failed ASSERT leaves this helper only; the calling test carries on after it.
        ASSERT_NE(ShownPowerCardPopup(), nullptr);
        // The handle follows this one popup and turns false once it is gone. Asking for the shown
        // popup again would not do, as the next waiting choice may already be open by then.
        engine::Handle<UIPowerCardPopup> shown(ShownPowerCardPopup());
        testing_support::ChooseCard(scene.run.t);
        // The 128 frames are a cap: a popup that stays open fails the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 128 && shown; ++frame) scene.Step();
        EXPECT_FALSE(shown) << "the popup closes once its card has been taken";
    }
};

PowerCardInfo Card(PowerCardType type, std::vector<int> values) {
    return {.powerCardType = type, .powerCardValues = std::move(values)};
}

}  // namespace

// The level is the number of takes. The data is the value of the last level reached, 0 before the
// first take, and the next value is the one a further take would give.
TEST_F(PowerCards, ALevelledCardGivesItsValueByLevelUntilItHasBeenTakenOncePerValue) {
    UseCards({Card(PowerCardType::IncreaseDamage, {10, 20, 30})});
    struct Row {
        int data, next;
        bool offered;
    };
    // The row index is the number of takes. After two takes the data is 20 and the next value 30;
    // after three there is no fourth value, so the next value stays at 30 and the card leaves the
    // offer.
    const Row rows[] = {{0, 10, true}, {10, 20, true}, {20, 30, true}, {30, 30, false}};
    for (int taken = 0; taken < 4; ++taken) {
        SCOPED_TRACE(taken);
        EXPECT_EQ(game().GetPowerCardLevel(PowerCardType::IncreaseDamage), taken);
        EXPECT_EQ(game().GetPowerCardData(PowerCardType::IncreaseDamage), rows[taken].data);
        EXPECT_EQ(game().GetNextPowerCard(PowerCardType::IncreaseDamage), rows[taken].next);
        EXPECT_EQ(Offered(PowerCardType::IncreaseDamage), rows[taken].offered);
        // The last row is only read: a fourth take would go past the three values.
        if (taken < 3) game().ApplyPowerCard(PowerCardType::IncreaseDamage);
    }
}

// Each card has values of its own, i + 1 and 10 * (i + 1), so a take booked on the wrong card
// shows up as a wrong number.
TEST_F(PowerCards, EveryLevelledCardCountsItsOwnTakes) {
    const PowerCardType levelled[] = {PowerCardType::IncreaseCritRate,     PowerCardType::IncreaseCritDamage,
                                      PowerCardType::IncreaseDamage,       PowerCardType::IncreaseMiss,
                                      PowerCardType::IncreaseSpeedEletric, PowerCardType::IncreaseDoubleShoot};
    std::vector<PowerCardInfo> infos;
    for (int i = 0; i < 6; ++i) infos.push_back(Card(levelled[i], {i + 1, 10 * (i + 1)}));
    UseCards(infos);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Even cards are taken once and odd ones twice: card 2 ends at its first value, 3, and
        // card 3 at its second, 40.
        for (int take = 0; take <= i % 2; ++take) game().ApplyPowerCard(levelled[i]);
        for (int j = 0; j <= i; ++j)
            EXPECT_EQ(game().GetPowerCardData(levelled[j]), j % 2 ? 10 * (j + 1) : j + 1);
        // Cards whose turn has not come must still read 0, which catches a counter shared between
        // types.
        for (int j = i + 1; j < 6; ++j) EXPECT_EQ(game().GetPowerCardData(levelled[j]), 0);
    }
}

// Takes of this card do not raise a level: three takes pay 50 each, 150 in all, the second value
// of 80 is never reached, and the data still reads 0 at the end.
TEST_F(PowerCards, TheCoinCardPaysItsFirstValueEveryTimeAndIsNeverUsedUp) {
    UseCards({Card(PowerCardType::BounsCoin, {50, 80})});
    int gold = scene.level().gold();
    for (int take = 1; take <= 3; ++take) {
        EXPECT_TRUE(Offered(PowerCardType::BounsCoin));
        game().ApplyPowerCard(PowerCardType::BounsCoin);
        EXPECT_EQ(scene.level().gold(), gold + 50 * take);
    }
    EXPECT_EQ(game().GetPowerCardData(PowerCardType::BounsCoin), 0);
}

// Taking this card sets a flag rather than a level. That is why the data stays 0 and the next
// value stays 20 afterwards, while the offer ends on the flag.
TEST_F(PowerCards, TheRecyclingBinIsOfferedOnceAndThenSellsAtFullPrice) {
    UseCards({Card(PowerCardType::RecyclingBin, {20})});
    EXPECT_TRUE(Offered(PowerCardType::RecyclingBin));
    EXPECT_FALSE(game().HashBecyclingBin());
    game().ApplyPowerCard(PowerCardType::RecyclingBin);
    EXPECT_TRUE(game().HashBecyclingBin());
    EXPECT_FALSE(Offered(PowerCardType::RecyclingBin));
    EXPECT_EQ(game().GetPowerCardData(PowerCardType::RecyclingBin), 0);
    EXPECT_EQ(game().GetNextPowerCard(PowerCardType::RecyclingBin), 20);
}

// One board and the offers expected from it. The buff needs a hero on a tile without a bonus, the
// upgrade a hero below the top level, which is 3.
struct BoardCase {
    const char* name;
    std::vector<int> heroLevels;  // one hero per tile from (1, 1) on
    bool bonusOnEveryHeroTile;
    bool buffOffered, upgradeOffered;
};

class PowerCardBoard : public PowerCards, public ::testing::WithParamInterface<BoardCase> {};

TEST_P(PowerCardBoard, TheBoardCardsAreOfferedOnlyWhenTheyHaveSomethingToActOn) {
    const BoardCase& c = GetParam();
    UseCards({Card(PowerCardType::BuffGun, {12}), Card(PowerCardType::RandomUpgradeGun, {1})});
    for (size_t i = 0; i < c.heroLevels.size(); ++i) {
        scene.PlaceHero(1, Coordinate(1 + static_cast<int>(i), 1), c.heroLevels[i]);
        // The bonus belongs to the tile and not to the hero, so it is set on the tile under the
        // hero just placed.
        if (c.bonusOnEveryHeroTile) scene.level().GetTileObject(Coordinate(1 + static_cast<int>(i), 1))->SetPowerBonus(100);
    }
    EXPECT_EQ(Offered(PowerCardType::BuffGun), c.buffOffered);
    EXPECT_EQ(Offered(PowerCardType::RandomUpgradeGun), c.upgradeOffered);
}

// The two middle boards each shut out one card: heroes {3, 3} leave nothing to raise but two tiles
// to boost, while {1, 2} on boosted tiles leave only the raising. In the last board the hero at
// level 1 is enough to keep the upgrade on offer beside one at 3. The names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Boards, PowerCardBoard,
                         ::testing::Values(BoardCase{"NoHero", {}, false, false, false},
                                           BoardCase{"OnlyTopLevelHeroes", {3, 3}, false, true, false},
                                           BoardCase{"EveryHeroTileBoosted", {1, 2}, true, false, true},
                                           BoardCase{"HeroesToBoostAndRaise", {1, 3}, false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both cards first gather what they can act on and then draw one index into that list, so the
// upper bound of each draw tells how many candidates were found.
TEST_F(PowerCards, TheBuffBoostsTheDrawnHeroTileAndTheUpgradeRaisesTheDrawnHero) {
    UseCards({Card(PowerCardType::BuffGun, {12}), Card(PowerCardType::RandomUpgradeGun, {1})});
    Character* first = scene.PlaceHero(1, Coordinate(1, 1));
    Character* second = scene.PlaceHero(2, Coordinate(2, 2));
    scene.PlaceHero(1, Coordinate(3, 3), 3);  // at the top: not to be raised
    // Installed after the heroes are placed, so the recorded draws are those of the cards alone.
    // Both scripted draws are 1, the second candidate.
    auto& random = ScriptedRandom::Install(engine::Runtime::Current().random(), {1, 1});

    game().ApplyPowerCard(PowerCardType::BuffGun);
    ASSERT_EQ(random.made.size(), 1u);
    EXPECT_EQ(random.made[0].maxExclusive, 3);  // the three hero tiles
    // Index 1 of the three hero tiles is the one at (2, 2).
    TileObject* boosted = scene.level().GetTileObject(Coordinate(2, 2));
    EXPECT_EQ(boosted->powerBonus, 100);
    EXPECT_TRUE(boosted->fx->gameObject().activeSelf());
    EXPECT_EQ(scene.level().GetTileObject(Coordinate(1, 1))->powerBonus, 0);

    game().ApplyPowerCard(PowerCardType::RandomUpgradeGun);
    ASSERT_EQ(random.made.size(), 2u);
    EXPECT_EQ(random.made[1].maxExclusive, 2);  // the two below the top level
    EXPECT_EQ(first->level, 1);
    // Index 1 of the two heroes below the top is the second one, which goes from level 1 to 2.
    EXPECT_EQ(second->level, 2);
}

// With no candidate a card must return before it draws, since an empty list has no index to pick.
// The test covers both ways to get there: no hero at all, and a hero that neither card can
// improve.
TEST_F(PowerCards, ABoardCardWithNothingToActOnDoesNothing) {
    UseCards({Card(PowerCardType::BuffGun, {12}), Card(PowerCardType::RandomUpgradeGun, {1})});
    auto& random = ScriptedRandom::Install(engine::Runtime::Current().random());
    game().ApplyPowerCard(PowerCardType::BuffGun);  // an empty board
    game().ApplyPowerCard(PowerCardType::RandomUpgradeGun);

    // A hero at the top level on a boosted tile is ruled out for both cards at once.
    Character* top = scene.PlaceHero(1, Coordinate(1, 1), 3);
    scene.level().GetTileObject(Coordinate(1, 1))->SetPowerBonus(100);
    game().ApplyPowerCard(PowerCardType::BuffGun);
    game().ApplyPowerCard(PowerCardType::RandomUpgradeGun);
    EXPECT_TRUE(random.made.empty());
    EXPECT_EQ(top->level, 3);
}

TEST_F(PowerCards, ExperienceThresholdsStartAtAHundredTwice) {
    // From level 1 to 10 the tested values fit 100 * 2^(level - 1): level 3 gives 400 and level 10
    // gives 51200. The tested levels outside that span, -1, 0 and 11, give 100.
    const std::pair<int, int> rows[] = {{-1, 100}, {0, 100}, {1, 100}, {2, 200}, {3, 400}, {10, 51200}, {11, 100}};
    for (auto [level, exp] : rows) EXPECT_EQ(game().GetExpToLevelUp(level), exp) << level;
}

TEST_F(PowerCards, ALevelUpPausesUntilTheChoiceClosesAndThenRedrawsTheBar) {
    UseCards({Card(PowerCardType::BounsCoin, {50})});
    std::vector<float> fills;
    // The connection is declared after the vector and so destroyed before it, which matters
    // because the lambda holds the vector by reference.
    auto bar = EnemyTracker::UpExpBarAction.Connect([&](float fill) { fills.push_back(fill); });
    int gold = scene.level().gold();
    EnemyTracker::UpLevelAction.Raise();
    ASSERT_NE(ShownPowerCardPopup(), nullptr);
    EXPECT_TRUE(game().isGamePaused());
    // Scene time runs on during the pause, so this shows that the choice does not time out.
    scene.StepSeconds(1);
    EXPECT_TRUE(game().isGamePaused()) << "the popup waits for a tap";
    ChooseFirstCard();
    EXPECT_FALSE(game().isGamePaused());
    EXPECT_EQ(scene.level().gold(), gold + 50);
    // One entry means the bar was redrawn exactly once for this level-up, and at empty.
    EXPECT_EQ(fills, (std::vector<float>{0}));
}

TEST_F(PowerCards, LevelUpsBeforeTheChoiceClosesAreOfferedOneAfterAnother) {
    UseCards({Card(PowerCardType::RecyclingBin, {20}), Card(PowerCardType::BounsCoin, {50})});
    ScriptedRandom::Install(engine::Runtime::Current().random());  // no shuffle: catalogue order
    int gold = scene.level().gold();
    EnemyTracker::UpLevelAction.Raise();
    // The second level-up arrives while the popup is open, so it has to wait instead of opening
    // another or getting lost.
    EnemyTracker::UpLevelAction.Raise();
    UIPowerCardPopup* first = ShownPowerCardPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CardTypesOf(*first), (std::vector{PowerCardType::RecyclingBin, PowerCardType::BounsCoin}));

    ChooseFirstCard();
    EXPECT_TRUE(game().HashBecyclingBin());
    EXPECT_TRUE(game().isGamePaused());  // the second choice is open
    UIPowerCardPopup* second = ShownPowerCardPopup();
    ASSERT_NE(second, nullptr);
    // Offered once the first card had been taken.
    EXPECT_EQ(CardTypesOf(*second), (std::vector{PowerCardType::BounsCoin}));

    ChooseFirstCard();
    EXPECT_FALSE(game().isGamePaused());
    // The coin card was taken in the second choice only, so it has paid once.
    EXPECT_EQ(scene.level().gold(), gold + 50);
}

TEST_F(PowerCards, TheChoiceOffersAtMostThreeShuffledCards) {
    UseCards({Card(PowerCardType::IncreaseCritRate, {1}), Card(PowerCardType::IncreaseCritDamage, {1}),
              Card(PowerCardType::IncreaseDamage, {1}), Card(PowerCardType::BounsCoin, {1})});
    // For each place i a draw in [i, 4): swap 0 with 3, then 1 with 1, 2 with 3, 3 with 3.
    auto& random = ScriptedRandom::Install(engine::Runtime::Current().random(), {3, 1, 3, 3});
    // The catalogue goes from rate, damage, increase, coin to coin, damage, increase, rate after
    // the first swap, and to coin, damage, rate, increase after the third. The cut to three then
    // drops the last card.
    game().ShowPowerCardPopup();
    ASSERT_NE(ShownPowerCardPopup(), nullptr);
    const std::vector expected{PowerCardType::BounsCoin, PowerCardType::IncreaseCritDamage,
                               PowerCardType::IncreaseCritRate};
    EXPECT_EQ(CardTypesOf(*ShownPowerCardPopup()), expected);
    // Four draws for three shown cards: the whole list is shuffled before it is cut, so the fourth
    // card has its chance too.
    ASSERT_EQ(random.made.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(random.made[i].minInclusive, i);
}

// The cases run in one game, and takes from an earlier case are not undone. Each card type
// therefore appears in one case only.
TEST_F(PowerCards, ALevelUpWithNoCardToOfferNeitherShowsThePopupNorPauses) {
    struct Case {
        const char* name;
        std::vector<PowerCardInfo> cards;
        std::vector<PowerCardType> taken;
    };
    const Case cases[] = {
        {"an empty catalogue", {}, {}},
        {"a levelled card at its top", {Card(PowerCardType::IncreaseDamage, {10})}, {PowerCardType::IncreaseDamage}},
        {"the recycling bin taken", {Card(PowerCardType::RecyclingBin, {20})}, {PowerCardType::RecyclingBin}},
        {"the board cards with no hero",
         {Card(PowerCardType::BuffGun, {12}), Card(PowerCardType::RandomUpgradeGun, {1})},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseCards(c.cards);
        for (PowerCardType type : c.taken) game().ApplyPowerCard(type);
        std::vector<float> fills;
        auto bar = EnemyTracker::UpExpBarAction.Connect([&](float fill) { fills.push_back(fill); });
        EnemyTracker::UpLevelAction.Raise();
        EXPECT_TRUE(scene.run.t.scene().FindAll<UIPowerCardPopup>(true).empty());
        EXPECT_FALSE(game().isGamePaused());
        // With no popup to wait for, the redraw happens within the raise itself; no frame is
        // stepped in between.
        EXPECT_EQ(fills, (std::vector<float>{0})) << "the bar shows the new level at once";
    }
}

TEST_F(PowerCards, ALevelUpWaitingBehindTheLastCardOnOfferPassesWithoutAChoice) {
    UseCards({Card(PowerCardType::RecyclingBin, {20})});
    // The bin is the whole catalogue, so the first choice uses up what the second level-up could
    // have offered.
    EnemyTracker::UpLevelAction.Raise();
    EnemyTracker::UpLevelAction.Raise();
    ChooseFirstCard();
    EXPECT_TRUE(game().HashBecyclingBin());
    EXPECT_TRUE(scene.run.t.scene().FindAll<UIPowerCardPopup>(true).empty());
    EXPECT_FALSE(game().isGamePaused());

    // Nothing is left waiting: a card on offer again comes with the next level-up only.
    UseCards({Card(PowerCardType::BounsCoin, {50})});
    // A level-up still waiting would get the coin card now; the second of stepping gives it time
    // to appear.
    scene.StepSeconds(1);
    EXPECT_TRUE(scene.run.t.scene().FindAll<UIPowerCardPopup>(true).empty());
    EnemyTracker::UpLevelAction.Raise();
    EXPECT_NE(ShownPowerCardPopup(), nullptr);
    EXPECT_TRUE(game().isGamePaused());
}

TEST_F(PowerCards, CardsTakenInOneLevelStayInForceInTheNext) {
    UseCards({Card(PowerCardType::IncreaseMiss, {10, 20})});
    game().ApplyPowerCard(PowerCardType::IncreaseMiss);
    // Creating another level must not reset the number of takes, so the card still gives its first
    // value, 10.
    scene.level().CreateLevel(1);
    EXPECT_EQ(game().GetPowerCardData(PowerCardType::IncreaseMiss), 10);
}
