/*
 * Plays the card row through simulated presses, drags and taps, and checks pictures, prices, gold,
 * refills and draw order. A test builds a HudScene, sets the gold, deals a chosen hand and then
 * acts on the cards. Pressing a card puts its piece into the level's currentObject and hides the
 * card's holder; the release either places or merges the piece and takes the gold, or gives the
 * card back. Gold is set before the deal because the price colours are settled by deals and
 * purchases, not by gold added later. The level's countShuffleItem tells whether a new hand was
 * dealt.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "engine/core/Renderer.h"
#include "engine/ui/Canvas.h"
#include "support/HudScene.h"

using testing_support::HudScene;
using testing_support::ScreenCentreOf;

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
const glm::ivec2 kFree{0, 0};
const glm::ivec2 kTower{3, 2};

// The shipped prices these tests lean on.
constexpr int kHero1Price = 10;
constexpr int kHero2Price = 12;
constexpr int kHero3Price = 20;
constexpr int kConnector1Price = 5;

// Counted before and after an action, these two totals show whether a piece was created, merged
// away or destroyed, wherever it is in the scene.
int HeroesAlive(HudScene& scene) { return static_cast<int>(scene.run.t.scene().FindAll<Character>().size()); }
int PartsAlive(HudScene& scene) { return static_cast<int>(scene.run.t.scene().FindAll<ConnectorPart>().size()); }

// The position in dirObjs is the direction's number, so the result can be compared with EDirection
// values cast to int.
std::set<int> ShownArms(UICardDisplay& card) {
    std::set<int> shown;
    for (size_t d = 0; d < card.dirObjs.size(); ++d)
        if (card.dirObjs[d]->activeSelf()) shown.insert(static_cast<int>(d));
    return shown;
}

}  // namespace

TEST(CardRow, EachCardShowsItsPiecesPictureAndPriceAndIsReusedByTheNextDeal) {
    HudScene scene;
    // 15 lies between the prices of the two heroes dealt, 10 and 20, so one hand shows both price
    // colours.
    scene.SetGold(15);
    const ConnectorObjectSO* part = scene.Connector(3);
    scene.Deal({scene.Hero(1), part, scene.Hero(3)});
    ASSERT_EQ(scene.row().listCard.size(), 3u);

    UICardDisplay& hero = scene.Card(0);
    EXPECT_TRUE(hero.characterHolder->activeSelf());
    EXPECT_FALSE(hero.connectorHolder->activeSelf());
    EXPECT_EQ(hero.skeletonGraphic->skeletonData->name, "Character1");
    const engine::TrackEntry* idle = hero.skeletonGraphic->state().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animation().name, "idle");
    EXPECT_TRUE(idle->loop());
    EXPECT_EQ(hero.priceText->text(), std::to_string(kHero1Price));
    EXPECT_EQ(hero.priceText->color(), kGreen);

    UICardDisplay& connector = scene.Card(1);
    EXPECT_FALSE(connector.characterHolder->activeSelf());
    EXPECT_TRUE(connector.connectorHolder->activeSelf());
    std::set<int> ports;
    // The expected arms come from the part's own connector shape, so the check follows the shipped
    // data instead of a fixed list.
    for (EDirection port : ConnectorPorts(part->connector)) ports.insert(static_cast<int>(port));
    EXPECT_EQ(ShownArms(connector), ports);

    EXPECT_EQ(scene.Card(2).priceText->text(), std::to_string(kHero3Price));
    EXPECT_EQ(scene.Card(2).priceText->color(), kRed);  // 15 gold does not pay 20

    // Dealt the other way round, the same cards change their pictures.
    const ConnectorObjectSO* cross = scene.Connector(1);
    // Card 0 goes from hero to connector part and card 1 from part to hero, so each must also
    // switch off the holder it showed before.
    scene.Deal({cross, scene.Hero(2), part});
    EXPECT_EQ(scene.row().listCard.size(), 3u);
    EXPECT_FALSE(scene.Card(0).characterHolder->activeSelf());
    std::set<int> crossPorts;
    for (EDirection port : ConnectorPorts(cross->connector)) crossPorts.insert(static_cast<int>(port));
    EXPECT_EQ(ShownArms(scene.Card(0)), crossPorts);
    EXPECT_EQ(scene.Card(1).skeletonGraphic->skeletonData->name, "Character2");
    EXPECT_FALSE(scene.Card(1).connectorHolder->activeSelf());
}

TEST(CardRow, APieceIsPaidForOnlyWhenItsDropSucceeds) {
    struct Case {
        const char* name;
        bool hero;  // else connector part 1
        int gold;
        std::optional<glm::ivec2> dropOn;  // none: below the board
        bool equalHeroThere;
        int goldAfter;
        bool bought;
    };
    // Gold after a purchase is the start less the price, as in 25 - 10 = 15 for the first hero; a
    // refused press or a failed drop leaves it untouched.
    const Case cases[] = {
        {"TooPoorToPress", true, kHero1Price - 1, kFree, false, kHero1Price - 1, false},
        {"ExactlyEnoughGold", true, kHero1Price, kFree, false, 0, true},
        {"MoreThanEnough", true, 25, kFree, false, 25 - kHero1Price, true},
        {"ConnectorPart", false, 25, kFree, false, 25 - kConnector1Price, true},
        {"MergedIntoAnEqualHero", true, 25, glm::ivec2{1, 1}, true, 25 - kHero1Price, true},
        {"DroppedBelowTheBoard", true, 25, std::nullopt, false, 25, false},
        {"DroppedOnTheTowersCell", true, 25, kTower, false, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudScene scene;
        // A case with equalHeroThere must also name a cell, since dropOn is dereferenced here. The
        // hero is placed before the counts below, so they already include it.
        Character* held = c.equalHeroThere ? scene.PlaceHero(*c.dropOn, 1) : nullptr;
        int heroes = HeroesAlive(scene), parts = PartsAlive(scene);
        scene.SetGold(c.gold);
        const ItemIngameSO* item = c.hero ? static_cast<const ItemIngameSO*>(scene.Hero(1)) : scene.Connector(1);
        // The two cards of hero 2 stay unbought, which keeps a successful drop from emptying the
        // hand and starting a refill.
        scene.Deal({item, scene.Hero(2), scene.Hero(2)});
        int deals = scene.level().countShuffleItem;

        scene.DragCard(0, c.dropOn ? scene.Cell(*c.dropOn) : scene.ScreenOf(HudScene::kBelowTheBoard));
        scene.run.t.Step();  // pieces destroyed by the drop are gone

        UICardDisplay& card = scene.Card(0);
        EXPECT_EQ(scene.gold(), c.goldAfter);
        EXPECT_EQ(card.IsEmpty, c.bought);
        // The card's own object is hidden once it is bought, while its holder is hidden only as
        // long as the piece is in the hand; both have to be back after a failure.
        EXPECT_EQ(card.gameObject().activeSelf(), !c.bought);
        EXPECT_EQ(card.holder->activeSelf(), !c.bought);  // a failed drop gives the card back face up
        EXPECT_FALSE(scene.level().currentObject);
        EXPECT_EQ(scene.level().countShuffleItem, deals);  // two cards are left: no refill
        if (c.equalHeroThere) {
            // Two heroes of level 1 make one of level 2, and the one already on the board is the
            // one that survives.
            EXPECT_EQ(held->level, 2);
            EXPECT_EQ(HeroesAlive(scene), heroes);  // the dropped hero went into the held one
            continue;
        }
        bool placed = c.bought;
        EXPECT_EQ(HeroesAlive(scene) + PartsAlive(scene), heroes + parts + (placed ? 1 : 0));
        if (!placed) continue;
        // Purchases that reach this point were all dropped on kFree; a new case that buys onto
        // another cell would need its own cell looked up here.
        ISelectableObject* piece = scene.level().GetTileObject({kFree.x, kFree.y})->GetSelectable();
        if (auto* hero = dynamic_cast<Character*>(piece)) {
            EXPECT_EQ(hero->characterObject, scene.Hero(1));  // initialised once it landed
            EXPECT_EQ(hero->level, 1);
            EXPECT_TRUE(hero->levelDisplay);
        } else {
            auto* part = dynamic_cast<ConnectorPart*>(piece);
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(part->connectorObject, scene.Connector(1));
            EXPECT_EQ(part->ID, 1);
            EXPECT_TRUE(part->levelDisplay);
        }
    }
}

TEST(CardRow, PriceColoursFollowTheGoldWhenACardIsBoughtAndOnlyThen) {
    HudScene scene;
    // The gold runs 30, then 20 after hero 1, then 8 after hero 2, passing through the exact price
    // of hero 3 on the way.
    scene.SetGold(kHero1Price + kHero3Price);
    scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
    EXPECT_EQ(scene.Card(2).priceText->color(), kGreen);

    scene.DragCard(0, scene.Cell(kFree));
    ASSERT_EQ(scene.gold(), kHero3Price);
    EXPECT_EQ(scene.Card(1).priceText->color(), kGreen);  // 20 pays 12
    EXPECT_EQ(scene.Card(2).priceText->color(), kGreen);  // and exactly 20

    scene.DragCard(1, scene.Cell({1, 0}));
    ASSERT_EQ(scene.gold(), kHero3Price - kHero2Price);
    EXPECT_EQ(scene.Card(2).priceText->color(), kRed);

    // Now 108 gold would pay the 20 easily, yet the price stays red because no purchase or deal
    // has refreshed it.
    scene.level().AddGold(100);  // gold from elsewhere leaves the colours as they are
    EXPECT_EQ(scene.Card(2).priceText->color(), kRed);
}

TEST(CardRow, BuyingTheLastCardDealsANewHandForFreeOnEveryLevel) {
    for (int storedLevel : {1, 2}) {
        SCOPED_TRACE(storedLevel);
        HudScene scene(storedLevel);
        scene.SetGold(100);
        scene.Deal({scene.Hero(1), scene.Connector(1), scene.Hero(2)});
        int deals = scene.level().countShuffleItem;

        // The cards are bought out of order, 1, 2 and then 0, so the refill has to depend on no
        // card being left and not on which one goes last.
        scene.DragCard(1, scene.Cell({0, 0}));
        scene.DragCard(2, scene.Cell({0, 1}));
        EXPECT_EQ(scene.level().countShuffleItem, deals);  // one card is left
        EXPECT_FALSE(scene.Card(1).gameObject().activeSelf());

        scene.DragCard(0, scene.Cell({1, 0}));
        EXPECT_EQ(scene.level().countShuffleItem, deals + 1);
        // 100 - 10 - 5 - 12 leaves 73; a charge for the refill would show up as a lower figure.
        EXPECT_EQ(scene.gold(), 100 - kHero1Price - kConnector1Price - kHero2Price);  // the new hand cost nothing
        EXPECT_TRUE(scene.Card(0).gameObject().activeSelf());
        EXPECT_TRUE(scene.Card(0).holder->activeSelf());
        // The test does not choose the new hand, so it checks just the cards that are showing:
        // none of them may still be marked as bought.
        for (const auto& card : scene.row().listCard) {
            if (card->gameObject().activeSelf()) {
                EXPECT_FALSE(card->IsEmpty);
            }
        }
    }
}

TEST(CardRow, AShorterDealHidesTheCardsBeyondItAndALongerOneAddsCardsInOrder) {
    HudScene scene;
    scene.SetGold(100);
    scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
    // The shorter deal keeps the third card object in the list and only hides it, so the list's
    // size is not the size of the hand.
    scene.Deal({scene.Hero(2), scene.Connector(1)});
    ASSERT_EQ(scene.row().listCard.size(), 3u);
    EXPECT_FALSE(scene.Card(2).gameObject().activeSelf());
    EXPECT_FALSE(scene.Card(2).IsEmpty);  // the hidden card still counts as unbought

    int deals = scene.level().countShuffleItem;
    scene.DragCard(0, scene.Cell({0, 0}));
    scene.DragCard(1, scene.Cell({1, 0}));
    EXPECT_EQ(scene.level().countShuffleItem, deals);  // so buying both shown cards deals nothing

    // Four pieces need one card more than the row has, and the new one must come last, holding the
    // fourth piece.
    scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3), scene.Connector(1)});
    ASSERT_EQ(scene.row().listCard.size(), 4u);
    EXPECT_EQ(scene.Card(3).itemObject, scene.Connector(1));
    // The dealt cards stand side by side, centred in the row.
    float left = ScreenCentreOf(scene.Card(0)).x, right = ScreenCentreOf(scene.Card(3)).x;
    // The midpoint between the first and last card's centres is the middle of the whole hand, so
    // it must match the row's centre to within half a pixel.
    EXPECT_NEAR((left + right) / 2, ScreenCentreOf(scene.row()).x, 0.5f);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_GT(ScreenCentreOf(scene.Card(i)).x, ScreenCentreOf(scene.Card(i - 1)).x);
}

TEST(CardRow, ACardPressedWhileAnotherPieceIsDraggedTakesNothingOut) {
    HudScene scene;
    scene.SetGold(100);
    scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
    Character* lifted = scene.PlaceHero(kFree, 2);
    int heroes = HeroesAlive(scene);

    // Press and move without a release, so the hero is still in the hand when the card is touched.
    scene.Press(scene.Cell(kFree));
    scene.MoveTo(scene.Cell({1, 0}));
    ASSERT_EQ(scene.level().currentObject.Get(), lifted);
    // A second finger on a card.
    glm::vec2 card = ScreenCentreOf(*scene.Card(0).holder->GetComponent<engine::RectTransform>());
    auto& input = scene.runtime().input();
    // Input is queued by frame number, so the touch is set for the frame that the next Step runs.
    int64_t next = scene.runtime().clock().frameCount + 1;
    input.Schedule(next, engine::PointerEvent{engine::PointerEvent::Type::Down, 1, card});
    scene.run.t.Step();
    EXPECT_EQ(scene.level().currentObject.Get(), lifted);
    EXPECT_TRUE(scene.Card(0).holder->activeSelf());
    // Taking a piece out of the card would have created a third kind of trace besides
    // currentObject and the hidden holder: one more hero in the scene.
    EXPECT_EQ(HeroesAlive(scene), heroes);

    scene.Release(scene.Cell({1, 0}));
    EXPECT_EQ(scene.level().GetTileObject({1, 0})->GetSelectable(), lifted);
    // Moving a piece that is already owned costs nothing, and the ignored press took no gold
    // either.
    EXPECT_EQ(scene.gold(), 100);
}

TEST(CardRow, CardsAndRefreshDoNothingOutsideThePreparation) {
    struct Case {
        const char* what;
        ELevelState state;
        bool handled;
    };
    const Case cases[] = {
        {"between waves", ELevelState::Prepare, true},
        {"while the row slides away for the wave", ELevelState::Battle, false},
        {"after the level", ELevelState::End, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HudScene scene;
        scene.SetGold(100);
        scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
        // Set after the deal, so the hand is the same in each case and only the handling of input
        // differs.
        LevelController::SetLevelState(c.state);
        int deals = scene.level().countShuffleItem;

        // The refresh comes before the card press, so in the handled case the piece is taken from
        // the newly dealt hand, with the gold left after the refresh.
        scene.Tap(*scene.screen().refreshButton);
        EXPECT_EQ(scene.gold(), c.handled ? 100 - UIIngameScreen::kRefreshPrice : 100);
        EXPECT_EQ(scene.level().countShuffleItem, c.handled ? deals + 1 : deals);

        glm::vec2 card = ScreenCentreOf(*scene.Card(0).holder->GetComponent<engine::RectTransform>());
        scene.Press(card);
        // When the press is handled, the piece is in the hand and the card's holder is hidden;
        // otherwise neither changes.
        EXPECT_EQ(static_cast<bool>(scene.level().currentObject), c.handled);
        EXPECT_EQ(scene.Card(0).holder->activeSelf(), !c.handled);
        scene.Release(card);
        // The state is set through the class and not through this scene's level, so it is put back
        // before the next scene is built.
        LevelController::SetLevelState(ELevelState::Prepare);
    }
}

TEST(CardRow, APieceInTheHandIsDrawnOverTheWholeInterface) {
    // Gives the highest layer that any sorting canvas draws on, or 0 if none is above that. It is
    // worked out anew at each call, so it reflects the canvases as they are while the piece is
    // held.
    auto interfaceTop = [] {
        int top = 0;
        for (engine::Canvas* canvas : engine::Canvas::SortingCanvasesTopFirst()) top = std::max(top, canvas->DrawLayer());
        return top;
    };
    // Collects the layer of each renderer under the piece, since a single part left on a board
    // layer would be drawn behind the interface.
    auto layers = [](ISelectableObject& piece) {
        std::vector<int> found;
        for (auto* renderer : piece.transform().gameObject().GetComponentsInChildren<engine::Renderer>(true))
            found.push_back(renderer->sortingLayer);
        return found;
    };
    for (bool fromCard : {true, false}) {
        SCOPED_TRACE(fromCard ? "bought from a card, over the trash can" : "lifted off the board, over the card row");
        HudScene scene;
        scene.SetGold(100);
        scene.Deal({scene.Hero(1), scene.Hero(2), scene.Hero(3)});
        // Found before anything is pressed, this point on the card row is where the piece lifted
        // off the board is carried.
        glm::vec2 card = ScreenCentreOf(*scene.Card(1).holder->GetComponent<engine::RectTransform>());
        if (fromCard) {
            scene.Press(ScreenCentreOf(*scene.Card(0).holder->GetComponent<engine::RectTransform>()));
            scene.MoveTo(ScreenCentreOf(*scene.screen().trashCan));
        } else {
            scene.PlaceHero(kFree, 2);
            scene.Press(scene.Cell(kFree));
            scene.MoveTo(card);
        }
        ISelectableObject* piece = scene.level().currentObject.Get();
        ASSERT_NE(piece, nullptr);
        for (int layer : layers(*piece)) EXPECT_GT(layer, interfaceTop());

        // Both ways end with a drop on the same free cell, which must bring the piece's renderers
        // back below the interface's base layer.
        scene.MoveTo(scene.Cell({1, 0}));
        scene.Release(scene.Cell({1, 0}));
        ASSERT_EQ(scene.level().GetTileObject({1, 0})->GetSelectable(), piece);
        for (int layer : layers(*piece)) EXPECT_LT(layer, engine::Canvas::kBaseLayer) << "back among the board's pieces";
    }
}
