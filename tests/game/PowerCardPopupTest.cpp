// The power-card popup as the game shows it, driven through the pointer: the cards it offers,
// their stars, the choice, and hold-to-peek.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "support/BattleScene.h"
#include "support/PowerCardChoice.h"
#include "support/ScriptedRandom.h"

using testing_support::BattleScene;
using testing_support::CardsOf;
using testing_support::kFrame;
using testing_support::Plan;
using testing_support::ScreenCentreOf;
using testing_support::ScriptedRandom;
using testing_support::ShownPowerCardPopup;
using testing_support::TapCard;
using testing_support::Turn;
using Type = engine::PointerEvent::Type;

namespace {

// The values are indexed by take: with the default list, a card taken once before offers 20 next.
PowerCardInfo Card(PowerCardType type, std::vector<int> values = {10, 20, 30}) {
    return {.powerCardType = type, .powerCardValues = std::move(values)};
}

struct PowerCardPopupTest : ::testing::Test {
    BattleScene scene{Plan({WaveInfo(10, {Turn(0, 1)})})};
    PowerCardSO cards;

    GameManager& game() { return scene.game(); }
    // The game is given a pointer to the fixture's own cards, so replacing the list changes what
    // the next popup offers. Call it before Open.
    void UseCards(std::vector<PowerCardInfo> infos) {
        cards.powerCardInfos = std::move(infos);
        game().powerCardSO = &cards;
    }
    // The popup of a level-up, once it has opened.
    UIPowerCardPopup& Open() {
        // Raising the level-up action is enough to bring up the popup; no enemy has to be killed.
        EnemyTracker::UpLevelAction.Raise();
        UIPowerCardPopup* popup = ShownPowerCardPopup();
        EXPECT_NE(popup, nullptr);
        scene.StepSeconds(testing_support::kPowerCardOpeningSeconds);
        return *popup;
    }
    void Send(Type type, glm::vec2 at) {
        // Scheduled for the coming frame, which the Step below then runs, so the event has been
        // handled when Send returns. That step counts as one frame in the tests that measure time.
        scene.run.t.runtime.input().Schedule(scene.run.t.runtime.clock().frameCount + 1,
                                             engine::PointerEvent{type, 0, at});
        scene.Step();
    }
    // One fill for each star under the card's star container; a card with no stars gives an empty
    // list.
    static std::vector<float> StarFills(const UIPowerCardItem& card) {
        std::vector<float> fills;
        for (const UIStar* star : card.contentStar->gameObject().GetComponentsInChildren<UIStar>())
            fills.push_back(star->fill->fillAmount());
        return fills;
    }
    // A corner of the dimmed screen, outside the panel: the press area of hold-to-peek.
    static glm::vec2 Backdrop() { return {8, 8}; }
};

}  // namespace

TEST_F(PowerCardPopupTest, ShowsEveryAvailableCardUpToThreeWithWhatItGivesWhenTakenNow) {
    ScriptedRandom::Install(engine::Runtime::Current().random());  // no shuffle: catalogue order
    const std::vector<PowerCardInfo> catalogue = {
        Card(PowerCardType::IncreaseDamage), Card(PowerCardType::RecyclingBin, {25}),
        Card(PowerCardType::RandomUpgradeGun, {2}), Card(PowerCardType::BounsCoin, {40}),
        Card(PowerCardType::IncreaseMiss)};
    // One take beforehand makes the popup describe the second, so the text must say 20% and not
    // 10%.
    game().ApplyPowerCard(PowerCardType::IncreaseDamage);
    scene.PlaceHero(1, Coordinate(1, 1));
    // How many cards of the catalogue are on offer, and how many the popup should show: the
    // smaller of that number and three.
    struct Row {
        size_t available, shown;
    };
    for (Row row : {Row{1, 1}, Row{2, 2}, Row{4, 3}, Row{5, 3}}) {
        SCOPED_TRACE(row.available);
        UseCards({catalogue.begin(), catalogue.begin() + static_cast<long>(row.available)});
        UIPowerCardPopup& popup = Open();
        std::vector<UIPowerCardItem*> shown = CardsOf(popup);
        // Stops before the loop below could read past the three expected texts.
        ASSERT_EQ(shown.size(), row.shown);
        const char* texts[] = {
            "Increased Damage <color=#32FF32>20%</color>",  // the value of its second take
            "Refund <color=#32FF32>100%</color> coins, but reduces damage by <color=#FF3030>25</color>%.",
            "Random upgrade <color=#32FF32>2</color> gun ",
        };
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->descriptionText->text(), texts[i]) << i;
            EXPECT_TRUE(shown[i]->descriptionText->richText());
        }
        // Closed without a choice, so Increase Damage stays at one take and its text is the same
        // in the next row.
        popup.Hide();
        scene.StepSeconds(1);
    }
}

TEST_F(PowerCardPopupTest, AKindWithoutADescriptionGetsAnEmptyText) {
    // 10 is cast to a kind that has no text; the value 5 must not show up anywhere.
    EXPECT_EQ(UIPowerCardItem::DescriptionText(static_cast<PowerCardType>(10), 5), "");
    EXPECT_EQ(UIPowerCardItem::DescriptionText(PowerCardType::BuffGun, 12),
              "Random 1 gun for <color=#32FF32>12 seconds</color> with no cooldown");
}

struct StarCase {
    const char* name;
    PowerCardType type;
    // Takes applied straight to the game before the popup opens.
    int takenBefore;
    std::vector<float> shown, chosen;  // the stars' fills
};

// Takes the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test.
class PowerCardStars : public PowerCardPopupTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(PowerCardStars, ShowTheLevelAndFillTheNextStarBeforeTheChoiceCloses) {
    const StarCase& c = GetParam();
    scene.PlaceHero(1, Coordinate(1, 1));  // for the cards that act on a hero
    UseCards({Card(c.type)});
    for (int i = 0; i < c.takenBefore; ++i) game().ApplyPowerCard(c.type);
    UIPowerCardPopup& popup = Open();
    UIPowerCardItem& card = *CardsOf(popup).at(0);
    EXPECT_EQ(StarFills(card), c.shown);

    TapCard(scene.run.t, popup, 0);  // its click comes on the last of the tap's frames
    // Three stars mark a card with levels, and only those count a take: from 2 the level goes to
    // 3. The one-star recycling bin and the cards without stars stay at takenBefore.
    EXPECT_EQ(game().GetPowerCardLevel(c.type), c.takenBefore + (c.chosen.size() == 3 ? 1 : 0));
    EXPECT_EQ(StarFills(card), c.shown) << "the star fills after the pop";
    int frames = 0;
    // Bounded at 64 frames, one second, so a popup that never closes fails the checks below
    // instead of hanging the test.
    while (popup.isShowing() && frames < 64) {
        scene.Step();
        ++frames;
    }
    EXPECT_FLOAT_EQ(card.transform().localScale().x, UIPowerCardItem::kPopScale);
    EXPECT_EQ(StarFills(card), c.chosen);
    // The pop, then the star's fill when there is one, then the popup closes.
    float expected = UIPowerCardItem::kPopSeconds + (c.shown.empty() ? 0 : UIStar::kFillSeconds);
    // The pop and the fill need not be whole numbers of frames, hence the tolerance of one and a
    // half.
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, expected, 1.5f * kFrame);
}

// The first three cases walk a levelled card through 0, 1 and 2 earlier takes, each filling the
// next empty star. An empty list expects the popup to close right after the pop.
INSTANTIATE_TEST_SUITE_P(
    Cards, PowerCardStars,
    ::testing::Values(StarCase{"LevelledFirstTake", PowerCardType::IncreaseCritRate, 0, {0, 0, 0}, {1, 0, 0}},
                      StarCase{"LevelledAtLevel1", PowerCardType::IncreaseDamage, 1, {1, 0, 0}, {1, 1, 0}},
                      StarCase{"LevelledAtLevel2", PowerCardType::IncreaseDoubleShoot, 2, {1, 1, 0}, {1, 1, 1}},
                      StarCase{"RecyclingBin", PowerCardType::RecyclingBin, 0, {0}, {1}},
                      StarCase{"Coin", PowerCardType::BounsCoin, 0, {}, {}},
                      StarCase{"Buff", PowerCardType::BuffGun, 0, {}, {}},
                      StarCase{"Upgrade", PowerCardType::RandomUpgradeGun, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerCardPopupTest, OnlyTheFirstTapOfAShowingTakesACard) {
    ScriptedRandom::Install(engine::Runtime::Current().random());  // no shuffle: catalogue order
    UseCards({Card(PowerCardType::IncreaseCritRate), Card(PowerCardType::IncreaseCritDamage)});
    int closes = 0;
    // Counts closes, since a second accepted tap could also show up as a second hide.
    auto counted = PopupUI::OnHide.Connect([&](PopupUI*) { ++closes; });
    UIPowerCardPopup& popup = Open();
    std::vector<UIPowerCardItem*> shown = CardsOf(popup);

    TapCard(scene.run.t, popup, 0);
    EXPECT_TRUE(popup.IsClick);
    TapCard(scene.run.t, popup, 1);  // while the first one pops
    TapCard(scene.run.t, popup, 0);
    EXPECT_EQ(game().GetPowerCardLevel(PowerCardType::IncreaseCritRate), 1);
    EXPECT_EQ(game().GetPowerCardLevel(PowerCardType::IncreaseCritDamage), 0);
    // The ignored card does not even start its pop.
    EXPECT_FLOAT_EQ(shown[1]->transform().localScale().x, 1);

    // Long enough for the pop, the star and the close, so a late effect of the extra taps would be
    // seen.
    scene.StepSeconds(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(game().GetPowerCardLevel(PowerCardType::IncreaseCritRate), 1);
    EXPECT_FALSE(game().isGamePaused());
}

// What the pointer does after the hold. SlideOff sends no Up event: moving onto the panel must end
// the hold by itself.
enum class Let { Hold, Release, SlideOff };

struct PeekCase {
    const char* name;
    int heldFrames;  // the press frame included
    Let then;
    int framesAfter;  // the release frame included
    // The group's alpha after the last counted frame, 1 being fully visible.
    float alpha;
};

class HoldToPeek : public PowerCardPopupTest, public ::testing::WithParamInterface<PeekCase> {};

TEST_P(HoldToPeek, HoldingThePressAreaFadesThePopupOutAndLettingGoFadesItBack) {
    const PeekCase& c = GetParam();
    UseCards({Card(PowerCardType::IncreaseDamage)});
    UIPowerCardPopup& popup = Open();
    ASSERT_FLOAT_EQ(popup.canvasGroup->alpha, 1);

    Send(Type::Down, Backdrop());
    EXPECT_TRUE(popup.isHolding);
    // Send has already run the press frame, so a hold of 16 frames steps 15 more here.
    scene.Step(c.heldFrames - 1);
    if (c.then == Let::Release) Send(Type::Up, Backdrop());
    if (c.then == Let::SlideOff) Send(Type::Move, ScreenCentreOf(*popup.mainPopUp));
    // Hold cases have framesAfter 0 and skip this block, which would otherwise step by -1. For the
    // others the release frame has already run inside Send.
    if (c.then != Let::Hold) {
        EXPECT_FALSE(popup.isHolding);
        scene.Step(c.framesAfter - 1);
    }
    // A fade back starts from the alpha reached so far: 16 held frames bring it to 0.5, and 8 of
    // the 16 frames back cover half of the remaining 0.5, giving 0.75.
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, c.alpha);
    EXPECT_TRUE(popup.isShowing());
    // Peeking must not use up the popup's single choice.
    EXPECT_FALSE(popup.IsClick);
}

// At 64 frames a second: 16 frames are a quarter of a second, where the smoothstep of the half
// second fade-out is half way; after 8 frames it has gone 3t^2 - 2t^3 = 0.15625 of the way.
INSTANTIATE_TEST_SUITE_P(
    Presses, HoldToPeek,
    ::testing::Values(PeekCase{"HeldAnEighthSecondEasesOut", 8, Let::Hold, 0, 0.84375f},
                      PeekCase{"HeldAQuarterSecondIsHalfFaded", 16, Let::Hold, 0, 0.5f},
                      PeekCase{"HeldLongIsGone", 40, Let::Hold, 0, 0},
                      PeekCase{"ReleasedComesBackHalfWay", 16, Let::Release, 8, 0.75f},
                      PeekCase{"ReleasedIsBackWithinAQuarterSecond", 16, Let::Release, 16, 1},
                      PeekCase{"SlidingOffCountsAsARelease", 16, Let::SlideOff, 16, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PowerCardPopupTest, ALetGoWithoutAPressDoesNothing) {
    UseCards({Card(PowerCardType::IncreaseDamage)});
    UIPowerCardPopup& popup = Open();
    // The mouse passing over the press area and off it: an exit with no press.
    Send(Type::Move, Backdrop());
    Send(Type::Move, ScreenCentreOf(*popup.mainPopUp));
    scene.Step(8);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);

    // Set by hand below 1, because at full alpha a fade back that wrongly started would change
    // nothing visible.
    popup.canvasGroup->alpha = 0.4f;
    popup.OnPointerUp();
    // Half a second, twice the length of a fade back.
    scene.Step(32);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 0.4f) << "no fade back starts";
    EXPECT_FALSE(popup.isHolding);
}

TEST_F(PowerCardPopupTest, APressOnACardIsATapNotAPeek) {
    UseCards({Card(PowerCardType::IncreaseDamage)});
    UIPowerCardPopup& popup = Open();
    Send(Type::Down, ScreenCentreOf(*CardsOf(popup).at(0)));
    // On the press area, 16 held frames would have brought the alpha down to 0.5, so an alpha of 1
    // shows that the card kept the press to itself.
    scene.Step(16);
    EXPECT_FALSE(popup.isHolding);
    EXPECT_FLOAT_EQ(popup.canvasGroup->alpha, 1);
}
