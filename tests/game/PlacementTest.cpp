/*
 * Drives heroes and connector parts over the board with pointer presses, moves and releases, and
 * checks where each piece ends up. A drag starts in one of two ways: a press lifts a piece off its
 * tile, or SelectFromCard hands over a new piece with a callback that reports the drop. The
 * release then places, merges, sells or returns the piece, and the tests read the result from
 * cells, levels, gold, colours and the count of board changes. The board must be built before
 * pieces are placed, and drags work in the preparation state. The fixture holds one scene, while
 * the tap and sale tables build a new one for each row.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/PlacementScene.h"

using testing_support::LogCapture;
using testing_support::PlacementScene;

namespace {

// Blue marks the tile under the pointer. A dragged hero is tinted green over a free tile and red
// over an unsuitable tile or none; white is the resting colour of both.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

const glm::ivec2 kOrigin{0, 0};
const glm::ivec2 kTarget{1, 1};
const glm::ivec2 kTower{3, 2};
// Rounds to cell (-1, 0), where the board has no tile.
const glm::vec2 kOffBoard{-1.4f, 0.0f};

struct PlacementTest : ::testing::Test {
    PlacementScene scene;

    LevelController& level() { return scene.level(); }
    glm::vec2 At(glm::vec2 world) { return scene.ScreenOf(world); }
    // Cells lie at whole world units, so cell (2, 0) is the world point (2, 0) and a plain
    // conversion is enough.
    glm::vec2 At(glm::ivec2 cell) { return scene.ScreenOf(glm::vec2(cell)); }
    UIIngameScreen& screen() { return *level().ingameScreen; }
    glm::vec2 Trash() { return screen().trashCan->rectTransform->ScreenRect().center(); }
    // Gives null when the scene holds no such popup. That is also the case once it has closed,
    // unlike the pause popup, which is kept.
    UICharacterInfoPopup* InfoPopup() {
        auto popups = scene.run.t.scene().FindAll<UICharacterInfoPopup>();
        return popups.empty() ? nullptr : popups.back();
    }
    // Every tile is back to white.
    bool NoHighlight() {
        for (const auto& tile : level().listTile)
            if (tile->sprite->color != kWhite) return false;
        return true;
    }
    // Gives 0 for null as well, because a dynamic_cast of null is null and both branches are then
    // passed over.
    static int LevelOf(ISelectableObject* piece) {
        if (auto* hero = dynamic_cast<Character*>(piece)) return hero->level;
        if (auto* part = dynamic_cast<ConnectorPart*>(piece)) return part->level;
        return 0;
    }
    // For heroes alone: the result of the cast is used unchecked, so callers must know the kind,
    // as DropTest does by testing for 'H'.
    static engine::Color TintOf(ISelectableObject* piece) {
        auto* hero = dynamic_cast<Character*>(piece);
        return hero->animationHandle->skeletonAnimation()->tint;
    }
    // How a drag that began in the card row ended.
    struct Told {
        // A list and not a single flag, so that a callback which did not run, or ran twice, shows
        // up in the comparison.
        std::vector<bool> results;
        bool pieceAliveWhenTold = false;
    };
    void SelectFromCard(ISelectableObject* piece, Told& told) {
        // The handle is taken before the drag and read inside the callback, which tells whether
        // the piece still existed at that moment. The callback writes to the caller's Told by
        // reference, so that object must outlive the drag.
        level().SelectPlacementObject(piece, [&told, handle = SelectableHandle(piece)](bool placed) {
            told.results.push_back(placed);
            told.pieceAliveWhenTold = static_cast<bool>(handle);
        });
    }
};

}  // namespace

// Halves go towards the higher number on both sides of zero: 2.5 gives 3 and -2.5 gives -2, where
// std::round would give -3.
TEST(RoundToInt, RoundsToTheNearestCellWithHalvesGoingUp) {
    struct Case {
        float value;
        int cell;
    };
    // Floats near a million lie 1/16 apart, so 1e6 + 0.5 is still an exact half and must give
    // 1000001, and its negative -1000000.
    const Case cases[] = {
        {0.0f, 0},   {-0.0f, 0},     {0.49f, 0},    {0.5f, 1},       {-0.5f, 0},      {-0.51f, -1},
        {-0.4f, 0},  {1.5f, 2},      {2.5f, 3},     {-1.5f, -1},     {-2.5f, -2},     {2.4999f, 2},
        {2.5001f, 3}, {-2.4999f, -2}, {-2.5001f, -3}, {3.7f, 4},      {-3.7f, -4},     {6.0f, 6},
        {-1.0f, -1}, {1e6f + 0.5f, 1000001}, {-1e6f - 0.5f, -1000000},
        // Within a millionth (relative) of a half counts as the half; just outside it does not.
        {2.49999976f, 3}, {-2.50000024f, -2}, {0.49999997f, 1}, {-0.50000006f, 0}, {2.499999f, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelController::RoundToInt(c.value), c.cell) << c.value;
}

// ---- Drops of a piece lifted off the board.

struct Piece {
    char kind = 0;  // 'H' a hero, 'C' a connector part, 0 none
    int id = 1;
    int level = 1;
};

struct DropCase {
    const char* name;
    Piece dragged;        // lifted from (0, 0)
    Piece target;         // on (1, 1)
    glm::vec2 release;    // world point
    std::optional<glm::ivec2> draggedCell;  // where the dragged piece stands after; none: merged away
    int targetLevel = 0;  // the target's level after
};

class DropTest : public PlacementTest, public ::testing::WithParamInterface<DropCase> {
protected:
    // Kind 0 places nothing and returns null, so the handle made from it is empty and the checks
    // on the target are passed over.
    ISelectableObject* Place(const Piece& piece, glm::ivec2 cell) {
        if (piece.kind == 'H') return scene.PlaceHero(cell, piece.id, piece.level);
        if (piece.kind == 'C') return scene.PlaceConnector(cell, piece.id, piece.level);
        return nullptr;
    }
};

TEST_P(DropTest, PlacesMergesOrSendsThePieceBack) {
    const DropCase& c = GetParam();
    scene.BuildBoard();
    // Handles and not raw pointers, because a merge destroys the dragged piece and the test then
    // asks whether it is gone.
    SelectableHandle dragged = Place(c.dragged, kOrigin);
    SelectableHandle target = Place(c.target, kTarget);
    int gold = level().gold();

    scene.Drag(At(kOrigin), At(c.release));

    // The board is told once for every outcome, even when the piece goes back to where it came
    // from.
    EXPECT_EQ(scene.boardChanges, 1);
    EXPECT_FALSE(level().currentObject);
    EXPECT_FALSE(level().canSell);
    EXPECT_EQ(level().gold(), gold);
    EXPECT_TRUE(NoHighlight());
    if (c.draggedCell) {
        ASSERT_TRUE(dragged);
        EXPECT_EQ(scene.CellOf(dragged.Get()), c.draggedCell);
        // The piece must stand exactly on its cell and not at the release point: released at
        // (1.45, -0.45), it ends at (1, 0).
        EXPECT_EQ(glm::vec2(dragged.Get()->transform().position()), glm::vec2(*c.draggedCell));
        EXPECT_EQ(LevelOf(dragged.Get()), c.dragged.level);
        if (c.dragged.kind == 'H') {
            EXPECT_EQ(TintOf(dragged.Get()), kWhite);
        }
    } else {
        EXPECT_FALSE(dragged);  // destroyed by the merge
        EXPECT_EQ(scene.CellOf(nullptr), std::nullopt);
        // After a merge the tile the piece was lifted from must be empty, or the board would still
        // hold a destroyed piece.
        EXPECT_FALSE(level().GetTileObject({kOrigin.x, kOrigin.y})->GetSelectable());
    }
    if (target) {
        EXPECT_EQ(scene.CellOf(target.Get()), kTarget);
        EXPECT_EQ(LevelOf(target.Get()), c.targetLevel);
    }
}

// A merge needs the same kind, id and level, and a level below three; the piece on the tile then
// gains one level. Each refusal row breaks one of these conditions: HeroOntoAConnector, for
// example, shares id 2 and level 1, so the kind alone decides. The last two rows test the rounding
// of the release point: (1.55, 0.55) belongs to cell (2, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, DropTest,
    ::testing::Values(
        DropCase{"OntoAFreeTile", {'H'}, {}, {2, 0}, glm::ivec2{2, 0}},
        DropCase{"OntoItsOwnTile", {'H'}, {}, {0, 0}, glm::ivec2{0, 0}},
        DropCase{"OffTheBoard", {'H'}, {}, kOffBoard, glm::ivec2{0, 0}},
        DropCase{"OntoTheTowersCell", {'H'}, {}, {3, 2}, glm::ivec2{0, 0}},
        DropCase{"OntoAnEqualHero", {'H', 1, 1}, {'H', 1, 1}, {1, 1}, std::nullopt, 2},
        DropCase{"OntoAnEqualHeroOfLevelTwo", {'H', 3, 2}, {'H', 3, 2}, {1, 1}, std::nullopt, 3},
        DropCase{"EqualHeroesOfLevelThreeDoNotMerge", {'H', 1, 3}, {'H', 1, 3}, {1, 1}, glm::ivec2{0, 0}, 3},
        DropCase{"OntoTheSameHeroOfAnotherLevel", {'H', 1, 1}, {'H', 1, 2}, {1, 1}, glm::ivec2{0, 0}, 2},
        DropCase{"OntoAnotherHero", {'H', 1, 1}, {'H', 2, 1}, {1, 1}, glm::ivec2{0, 0}, 1},
        DropCase{"HeroOntoAConnector", {'H', 2, 1}, {'C', 2, 1}, {1, 1}, glm::ivec2{0, 0}, 1},
        DropCase{"ConnectorOntoAHero", {'C', 2, 1}, {'H', 2, 1}, {1, 1}, glm::ivec2{0, 0}, 1},
        DropCase{"OntoAnEqualConnector", {'C', 2, 1}, {'C', 2, 1}, {1, 1}, std::nullopt, 2},
        DropCase{"OntoAnotherConnector", {'C', 2, 1}, {'C', 3, 1}, {1, 1}, glm::ivec2{0, 0}, 1},
        DropCase{"ReleasedJustShortOfAHalf", {'H'}, {}, {1.45f, -0.45f}, glm::ivec2{1, 0}},
        DropCase{"ReleasedJustPastAHalf", {'H'}, {}, {1.55f, 0.55f}, glm::ivec2{2, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlacementTest, AMergeRaisesTheBadgeOfTheHeroThatStays) {
    scene.BuildBoard();
    // The hero already on the tile is the one that survives, so its pointer stays usable after the
    // merge; the dragged one's would not.
    Character* stays = scene.PlaceHero(kTarget, 4);
    scene.PlaceHero(kOrigin, 4);
    scene.Drag(At(kOrigin), At(kTarget));
    EXPECT_EQ(stays->level, 2);
    // The badge sprites are indexed by level less one, so level 2 shows entry 1.
    EXPECT_EQ(stays->levelDisplay->spriteRenderer->sprite, stays->levelDisplay->lvSprs[1]);
}

// ---- Drags that began in the card row.

struct CardCase {
    const char* name;
    glm::vec2 release;  // world point
    bool placed;
    // False just for a merge: the drop counts as placed, yet the piece has already been destroyed
    // when the card is told.
    bool pieceAliveWhenTold;
};

class CardDropTest : public PlacementTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(CardDropTest, TellsTheCardHowTheDropWentOnce) {
    const CardCase& c = GetParam();
    scene.BuildBoard();
    Character* board = scene.PlaceHero(kTarget, 1);
    int gold = level().gold();
    Told told;

    // The card's press lands off the board; the release follows quickly, yet is no tap.
    scene.Press(At(kOffBoard));
    Character* piece = scene.NewHero(1);
    SelectFromCard(piece, told);
    scene.MoveTo(At(c.release));
    scene.Release(At(c.release));

    // Comparing with a list of one element checks both the answer and that it was given exactly
    // once.
    EXPECT_EQ(told.results, std::vector<bool>{c.placed});
    EXPECT_EQ(told.pieceAliveWhenTold, c.pieceAliveWhenTold);
    EXPECT_EQ(scene.boardChanges, 1);
    EXPECT_EQ(InfoPopup(), nullptr);
    EXPECT_EQ(level().gold(), gold);  // a card's piece is never sold
    // The hero on the board gains a level just in the row that releases on its cell; in the others
    // it must be left alone.
    EXPECT_EQ(board->level, c.release == glm::vec2(kTarget) ? 2 : 1);
    // The handler has to be gone after the drop. If it stayed, a later drag of a piece from the
    // board would report to a card that is long finished.
    EXPECT_FALSE(level().CallBackPlacement.HasSubscribers());
}

INSTANTIATE_TEST_SUITE_P(Cases, CardDropTest,
                         ::testing::Values(CardCase{"OntoAFreeTile", {2, 0}, true, true},
                                           CardCase{"OffTheBoard", kOffBoard, false, true},
                                           CardCase{"OntoTheTowersCell", {3, 2}, false, true},
                                           CardCase{"OntoAnEqualHero", {1, 1}, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// For a piece from the card row the trash has no say. The answer is false, so the piece was not
// placed, and the unchanged gold shows that it was not sold either.
TEST_F(PlacementTest, ACardsPieceReleasedOverTheTrashIsDecidedByTheTileUnderThePointer) {
    scene.BuildBoard();
    int gold = level().gold();
    Told told;
    scene.Press(At(kOffBoard));
    SelectFromCard(scene.NewHero(1), told);
    scene.MoveTo(Trash());
    scene.Release(Trash());
    EXPECT_EQ(told.results, std::vector<bool>{false});
    EXPECT_EQ(level().gold(), gold);
}

TEST_F(PlacementTest, ASecondPressDuringADragIsIgnored) {
    scene.BuildBoard();
    Character* onBoard = scene.PlaceHero(kTarget, 2);
    Told told;
    Character* piece = scene.NewHero(1);
    SelectFromCard(piece, told);
    // The press lands on a tile that holds another hero, which would be lifted if no drag were
    // running. It must stay, while the held piece moves to the pointer as it would for any move.
    scene.Press(At(kTarget));
    EXPECT_EQ(scene.CellOf(onBoard), kTarget);
    EXPECT_EQ(level().currentObject.Get(), piece);
    EXPECT_EQ(glm::vec2(piece->transform().position()), glm::vec2(kTarget));
    scene.Release(At(glm::ivec2{2, 0}));
    EXPECT_EQ(told.results, std::vector<bool>{true});
    EXPECT_EQ(scene.CellOf(piece), (glm::ivec2{2, 0}));
}

TEST_F(PlacementTest, StartingADragReplacesTheHandlerOfTheOneBefore) {
    scene.BuildBoard();
    Told first, second;
    SelectFromCard(scene.NewHero(1), first);
    SelectFromCard(scene.NewHero(2), second);
    scene.Press(At(glm::ivec2{2, 0}));
    scene.Release(At(glm::ivec2{2, 0}));
    // The replaced handler is dropped without a call: its list stays empty and does not receive a
    // false.
    EXPECT_TRUE(first.results.empty());
    EXPECT_EQ(second.results, std::vector<bool>{true});
}

// ---- The frame machine.

TEST_F(PlacementTest, PressAndReleaseInOneFrameTapsTheHeroAndDropsItBack) {
    scene.BuildBoard();
    Character* hero = scene.PlaceHero(kOrigin, 3);
    scene.Click(At(kOrigin));
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
    // A tap is also a drop. The press lifts the hero and the release puts it back, so the board is
    // told once although nothing has moved.
    EXPECT_EQ(scene.boardChanges, 1);
    UICharacterInfoPopup* popup = InfoPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isShowing());
    EXPECT_EQ(popup->nameText->text(), hero->characterObject->itemName);
    EXPECT_EQ(popup->costText->text(), std::to_string(hero->GetPriceSell()));
}

TEST_F(PlacementTest, APressOnAnEmptyTileOnlyRecordsTheTile) {
    scene.BuildBoard();
    scene.Press(At(glm::ivec2{2, 1}));
    EXPECT_EQ(level().tileSelected.Get(), level().GetTileObject({2, 1}));
    EXPECT_FALSE(level().currentObject);
    EXPECT_FALSE(level().canSell);
    scene.Release(At(glm::ivec2{2, 1}));
    // Nothing was lifted, so the release is not a drop and the board hears nothing.
    EXPECT_EQ(scene.boardChanges, 0);
}

TEST_F(PlacementTest, TheDraggedPieceFollowsThePointerWithAColourHint) {
    scene.BuildBoard();
    Character* hero = scene.PlaceHero(kOrigin, 1);
    scene.PlaceHero(kTarget, 2);
    TileObject* origin = level().GetTileObject({0, 0});
    TileObject* free = level().GetTileObject({2, 0});
    TileObject* held = level().GetTileObject({1, 1});
    TileObject* tower = level().GetTileObject({3, 2});

    scene.Press(At(kOrigin));
    EXPECT_EQ(origin->sprite->color, kBlue);  // its own tile is free now
    EXPECT_EQ(TintOf(hero), kGreen);
    // The point (2.2, 0.1) rounds to cell (2, 0), so that tile lights up, while the hero stays at
    // the pointer itself and snaps to the cell just on release.
    scene.MoveTo(At(glm::vec2{2.2f, 0.1f}));
    EXPECT_NEAR(hero->transform().position().x, 2.2f, 1e-5f);
    EXPECT_NEAR(hero->transform().position().y, 0.1f, 1e-5f);
    EXPECT_EQ(hero->transform().position().z, 0.0f);
    EXPECT_EQ(origin->sprite->color, kWhite);
    EXPECT_EQ(free->sprite->color, kBlue);
    EXPECT_EQ(TintOf(hero), kGreen);
    scene.MoveTo(At(kTarget));
    // The tile lights up even when it cannot take the piece; the refusal shows in the hero's tint
    // alone. The two heroes differ in level, so a merge is not possible here.
    EXPECT_EQ(held->sprite->color, kBlue);
    EXPECT_EQ(TintOf(hero), kRed);
    scene.MoveTo(At(kTower));
    EXPECT_EQ(tower->sprite->color, kBlue);
    EXPECT_EQ(TintOf(hero), kRed);
    scene.MoveTo(At(kOffBoard));
    EXPECT_TRUE(NoHighlight());
    EXPECT_EQ(TintOf(hero), kRed);
    // Off the board the current tile is cleared, so a release there cannot land on the last tile
    // that was passed.
    EXPECT_FALSE(level().currentTile);
    scene.MoveTo(At(glm::ivec2{2, 0}));
    scene.Release(At(glm::ivec2{2, 0}));
    EXPECT_TRUE(NoHighlight());
    EXPECT_EQ(TintOf(hero), kWhite);
    // The tile under the last drop stays the current tile.
    EXPECT_EQ(level().currentTile.Get(), free);
}

TEST_F(PlacementTest, NothingIsHandledOutsideThePreparationOrBeforeABoardExists) {
    scene.BuildBoard();
    Character* hero = scene.PlaceHero(kOrigin, 1);
    // The two conditions are tested one at a time: first the wrong state with a ready board, then
    // the right state with a board that is not ready. Either alone must stop the drag before the
    // hero is lifted, so the board is not told at all.
    LevelController::SetLevelState(ELevelState::Battle);
    scene.Drag(At(kOrigin), At(glm::ivec2{2, 0}));
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
    LevelController::SetLevelState(ELevelState::Prepare);
    level().isReady = false;
    scene.Drag(At(kOrigin), At(glm::ivec2{2, 0}));
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
    EXPECT_EQ(scene.boardChanges, 0);
}

// ---- Taps.

TEST_F(PlacementTest, AReleaseWithinAFifthOfASecondOfTheLiftIsATap) {
    struct Case {
        int frames;  // from the press to the release, at 1/64 s
        bool tap;
    };
    // The limit lies between the middle rows: 12 / 64 is 0.1875 s, still a tap, and 13 / 64 is
    // about 0.203 s, already a drag.
    for (const Case& c : {Case{1, true}, Case{12, true}, Case{13, false}, Case{40, false}}) {
        // A new scene for each row, so that a popup opened by a tap in one row is not counted in
        // the next.
        PlacementScene fresh;
        fresh.BuildBoard();
        Character* hero = fresh.PlaceHero(kOrigin, 2);
        fresh.Press(fresh.ScreenOf(glm::vec2(kOrigin)));
        // The press accounts for one of the counted frames, so the row with 1 steps nothing
        // between press and release.
        fresh.run.t.Step(c.frames - 1);
        fresh.Release(fresh.ScreenOf(glm::vec2(kOrigin)));
        auto popups = fresh.run.t.scene().FindAll<UICharacterInfoPopup>();
        EXPECT_EQ(popups.size(), c.tap ? 1u : 0u) << c.frames;
        EXPECT_EQ(fresh.CellOf(hero), kOrigin) << c.frames;
    }
}

// The part is lifted and dropped back as a hero would be, but without a popup.
TEST_F(PlacementTest, TappingAConnectorOpensNothing) {
    scene.BuildBoard();
    ConnectorPart* part = scene.PlaceConnector(kOrigin, 2);
    scene.Click(At(kOrigin));
    EXPECT_EQ(InfoPopup(), nullptr);
    EXPECT_EQ(scene.CellOf(part), kOrigin);
}

TEST_F(PlacementTest, APressElsewhereNeverMakesALaterReleaseATap) {
    scene.BuildBoard();
    Character* hero = scene.PlaceHero(kOrigin, 1);
    scene.Click(At(glm::ivec2{2, 1}));  // an empty tile
    // A card's hero dragged onto a tile right after.
    Told told;
    scene.Press(At(kOffBoard));
    SelectFromCard(scene.NewHero(2), told);
    // This release follows the earlier click by a few frames and drops a hero, so time and kind
    // would both fit a tap. It must still count as the end of a card's drag.
    scene.Release(At(glm::ivec2{2, 0}));
    EXPECT_EQ(told.results, std::vector<bool>{true});
    EXPECT_EQ(InfoPopup(), nullptr);
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
}

TEST_F(PlacementTest, TheOpenPopupKeepsPressesOffTheBoardUntilItIsClosed) {
    scene.BuildBoard();
    Character* hero = scene.PlaceHero(kOrigin, 1);
    scene.Click(At(kOrigin));
    UICharacterInfoPopup* popup = InfoPopup();
    ASSERT_NE(popup, nullptr);
    scene.run.t.Step();

    scene.Drag(At(kOrigin), At(glm::ivec2{2, 0}));
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
    // The single change comes from the tap that opened the popup; the blocked drag adds none.
    EXPECT_EQ(scene.boardChanges, 1);

    // A piece from the card row still follows the pointer over the popup and can be dropped.
    Told told;
    ISelectableObject* piece = scene.NewHero(2);
    SelectFromCard(piece, told);
    scene.MoveTo(At(glm::ivec2{2, 1}));
    EXPECT_EQ(glm::vec2(piece->transform().position()), glm::vec2(2, 1));
    scene.Release(At(glm::ivec2{2, 1}));
    EXPECT_EQ(told.results, std::vector<bool>{true});
    EXPECT_EQ(scene.CellOf(piece), (glm::ivec2{2, 1}));

    scene.Click(popup->closeButton->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().center());
    // Waits out the closing with a small margin. After that the same drag that was refused above
    // must work, which shows that the popup was what held it back.
    scene.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay + 0.05f);
    EXPECT_EQ(InfoPopup(), nullptr);
    scene.Drag(At(kOrigin), At(glm::ivec2{2, 0}));
    EXPECT_EQ(scene.CellOf(hero), (glm::ivec2{2, 0}));
}

// ---- Selling.

TEST_F(PlacementTest, ALiftedPieceReleasedOverTheTrashIsSoldForItsSellPrice) {
    struct Case {
        const char* name;
        Piece piece;
        int recyclingBin;
        int paid;
    };
    // The rows fit a payment of 5 per level, doubled by the recycling bin: the last one is 5 x 3 x
    // 2 = 30. Heroes and connectors are paid alike.
    const Case cases[] = {
        {"HeroOfLevelOne", {'H', 1, 1}, 0, 5},       // price 10, halved
        {"HeroOfLevelTwo", {'H', 1, 2}, 0, 10},
        {"HeroWithTheRecyclingBin", {'H', 1, 2}, 1, 20},
        {"Connector", {'C', 2, 1}, 0, 5},
        {"ConnectorWithTheRecyclingBin", {'C', 2, 3}, 1, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementScene fresh;
        // Built for level 2, because on the first level the trash sells nothing.
        fresh.BuildBoard(2);
        fresh.run.game().powerCardData.recyclingBin = c.recyclingBin;
        // The two branches have different pointer types, so one is cast to the shared base to give
        // the expression a single type.
        SelectableHandle piece = c.piece.kind == 'H'
                                     ? static_cast<ISelectableObject*>(fresh.PlaceHero(kOrigin, c.piece.id, c.piece.level))
                                     : fresh.PlaceConnector(kOrigin, c.piece.id, c.piece.level);
        UITrashCan& trash = *fresh.level().ingameScreen->trashCan;
        glm::vec2 over = trash.rectTransform->ScreenRect().center();
        int gold = fresh.level().gold();
        LogCapture log;

        fresh.Press(fresh.ScreenOf(glm::vec2(kOrigin)));
        // The price appears as soon as a piece is lifted, before the pointer comes near the trash,
        // and must match what the sale then pays.
        EXPECT_TRUE(trash.textHolder->activeSelf());
        EXPECT_EQ(trash.text->text(), std::to_string(c.paid));  // what the sale will pay
        fresh.MoveTo(over);
        // Twenty frames of 1/64 s are about 0.31 s, well past the tap limit, so the release is a
        // plain drop on the trash.
        fresh.run.t.Step(20);
        fresh.Release(over);

        EXPECT_FALSE(piece);
        EXPECT_EQ(fresh.level().gold(), gold + c.paid);
        EXPECT_FALSE(fresh.level().GetTileObject({0, 0})->GetSelectable());
        EXPECT_FALSE(trash.textHolder->activeSelf());
        EXPECT_EQ(fresh.boardChanges, 1);
        // One message for the whole sale, although the pointer rested over the trash for many
        // frames.
        EXPECT_EQ(log.Count("Mouse is inside rect!"), 1);
    }
}

TEST_F(PlacementTest, OnTheFirstLevelTheTrashSellsNothing) {
    scene.BuildBoard(1);
    Character* hero = scene.PlaceHero(kOrigin, 1);
    UITrashCan& trash = *screen().trashCan;
    // The trash is inactive on this level, but its rectangle still gives the place where a sale
    // would happen on later levels.
    glm::vec2 over = trash.rectTransform->ScreenRect().center();
    int gold = level().gold();
    EXPECT_FALSE(trash.gameObject().activeSelf());

    scene.Press(At(kOrigin));
    EXPECT_FALSE(trash.textHolder->activeSelf());
    scene.MoveTo(over);
    scene.run.t.Step(20);
    scene.Release(over);
    // With no sale the release is handled like any drop that finds no tile, and the hero returns
    // to its cell.
    EXPECT_EQ(scene.CellOf(hero), kOrigin);
    EXPECT_EQ(level().gold(), gold);
}

// ---- The board after every drop.

TEST_F(PlacementTest, EveryDropTellsTheBoardAndTheTowersRetraceTheirLines) {
    scene.BuildBoard();
    auto& tower = *level().towerPowers.front();
    // Reads the tower's first line afresh at each call, so the same lambda shows the route before
    // and after a drop.
    auto cells = [&] {
        std::vector<glm::ivec2> line;
        for (const auto& tile : tower.dicPath.front().second.front()) line.push_back(glm::ivec2(tile->transform().position()));
        return line;
    };
    // With no connector in the way the line leaves the tower at (3, 2) and runs left along row 2
    // to the edge.
    EXPECT_EQ(cells(), (std::vector<glm::ivec2>{{2, 2}, {1, 2}, {0, 2}}));

    // A corner from right to down on the row turns the line down the second column.
    Told told;
    ConnectorPart* corner = scene.NewConnector(5);
    ASSERT_EQ(corner->directions, (std::vector<EDirection>{EDirection::RIGHT, EDirection::DOWN}));
    scene.Press(At(kOffBoard));
    SelectFromCard(corner, told);
    scene.Release(At(glm::ivec2{1, 2}));
    corner->Initialize(scene.ConnectorDefinition(5));
    EXPECT_EQ(scene.boardChanges, 1);
    // The line still enters (1, 2) but leaves it downwards, through (1, 1) and (1, 0), and no
    // longer reaches (0, 2).
    EXPECT_EQ(cells(), (std::vector<glm::ivec2>{{2, 2}, {1, 2}, {1, 1}, {1, 0}}));

    // Sent back, merged, sold: each drop tells once more.
    scene.PlaceHero(kOrigin, 1);
    scene.Drag(At(kOrigin), At(kOffBoard));
    scene.PlaceHero(glm::ivec2{2, 0}, 1);
    scene.Drag(At(kOrigin), At(glm::ivec2{2, 0}));
    scene.Drag(At(glm::ivec2{2, 0}), Trash());
    // One change from the corner and one from each of the three drags make four. Setting the two
    // heroes down with PlaceHero is not a drop and adds nothing.
    EXPECT_EQ(scene.boardChanges, 4);
}
