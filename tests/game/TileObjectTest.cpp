/*
 * Tests a board tile made from the real template, with a fake piece that records the calls passed
 * on to it. The fixture sets up a runtime, a game manager and the tile; the tests then step frames
 * to watch the power bonus count down, or call the tile directly to see what reaches the piece.
 * The level state, set through LevelController, decides whether power is passed on. The remaining
 * tests cover placing, highlighting, disposing, and pieces or effects destroyed behind the tile's
 * back.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "support/BareGameManager.h"
#include "support/TestRuntime.h"

using testing_support::kFrame;
using testing_support::TestRuntime;

namespace {

// What reached a piece; kept outside it, so it can be read after the piece is gone.
struct PieceRecord {
    // One entry for each Trigger call, in order, so an empty list means that no call arrived.
    std::vector<float> powers;
    int startWaves = 0;
    int prepareWaves = 0;
};

// Stands in for a hero on the tile. It is a real component, so that it has a transform to be moved
// and a game object to be destroyed, while its own calls only write to the record.
class FakePiece : public engine::Component, public ISelectableObject {
public:
    // Shared, so a test that copies the pointer keeps the record alive after the piece is
    // destroyed.
    std::shared_ptr<PieceRecord> record = std::make_shared<PieceRecord>();

    void SetColor(engine::Color) override {}
    void Trigger(float power) override { record->powers.push_back(power); }
    int GetPriceSell() override { return 0; }
    void OnPrepareWave() override { ++record->prepareWaves; }
    void OnStartWave() override { ++record->startWaves; }
    engine::Transform& transform() const override { return Component::transform(); }
};

// The bonus time of 12 s in frames of 1/64 s, 768 in all.
constexpr int kBonusFrames = 12 * 64;

struct TileTest : ::testing::Test {
    TestRuntime t;
    GameManager* game = nullptr;
    TileObject* tile = nullptr;

    // The order matters: the template must be registered before Load can find it, and the game
    // manager is in the scene before the tile exists.
    TileTest() {
        game = testing_support::AddBareGameManager(t.scene());
        RegisterBoardTemplates(t.runtime.resources(), GameData{});
        tile = engine::Instantiate(*t.runtime.resources().Load(kTileTemplate))->GetComponent<TileObject>();
        tile->transform().SetPosition({2, 3, 0});
    }
    FakePiece* PlacePiece() {
        auto* piece = t.scene().CreateGameObject("piece")->AddComponent<FakePiece>();
        tile->SetObject(piece);
        return piece;
    }
    // An active object whose effect has stopped, or a playing effect on an inactive object, does
    // not count as shown.
    bool BonusEffectShown() const { return tile->fx->gameObject().activeSelf() && tile->fx->isPlaying(); }
};

}  // namespace

// One Trigger call on a tile in a given state; received lists the powers the piece must have got,
// and stays empty where nothing may be passed on.
struct TriggerCase {
    const char* name;
    ELevelState state;
    bool withPiece;
    int bonus;
    float power;
    std::vector<float> received;
};

class TileTriggerTest : public TileTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TileTriggerTest, PassesPowerAndBonusOnOnlyDuringAWave) {
    const TriggerCase& c = GetParam();
    // Without a piece this fresh record stays empty, so the empty-tile case can use the same
    // comparison and mainly shows that Trigger copes with no piece.
    auto record = std::make_shared<PieceRecord>();
    if (c.withPiece) record = PlacePiece()->record;
    tile->SetPowerBonus(c.bonus);
    LevelController::SetLevelState(c.state);
    tile->Trigger(c.power);
    EXPECT_EQ(record->powers, c.received);
}

// The bonus is added to the power, not put in its place: 100 + 1 gives 101 and 100 + 2 gives 102.
INSTANTIATE_TEST_SUITE_P(
    Cases, TileTriggerTest,
    ::testing::Values(TriggerCase{"Battle", ELevelState::Battle, true, 0, 1, {1}},
                      TriggerCase{"BattleWithBonus", ELevelState::Battle, true, 100, 1, {101}},
                      TriggerCase{"BattleWithBonusAndLevelTwoPower", ELevelState::Battle, true, 100, 2, {102}},
                      TriggerCase{"PrepareWithBonus", ELevelState::Prepare, true, 100, 1, {}},
                      TriggerCase{"End", ELevelState::End, true, 0, 1, {}},
                      TriggerCase{"BattleOnEmptyTile", ELevelState::Battle, false, 100, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TileTest, BonusRunsOutAfterTwelveSecondsEndingInTheFrameItReachesZero) {
    ASSERT_EQ(LevelController::levelState(), ELevelState::Prepare);  // counts down before a wave too
    EXPECT_FLOAT_EQ(tile->timePowerBonus, 12);
    tile->SetPowerBonus(100);
    EXPECT_TRUE(BonusEffectShown());

    // After 767 frames exactly one is left. The exact comparisons hold because 1/64 and its
    // multiples in this range have no rounding error as floats.
    t.Step(kBonusFrames - 1);
    EXPECT_EQ(tile->powerBonus, 100);
    EXPECT_EQ(tile->timePowerBonus, kFrame);
    t.Step();  // exactly 0
    EXPECT_EQ(tile->powerBonus, 0);
    EXPECT_FALSE(tile->fx->gameObject().activeSelf());
    // Running out also refills the time, so that the next bonus gets its full 12 s.
    EXPECT_EQ(tile->timePowerBonus, 12);
    t.Step(10);
    EXPECT_EQ(tile->timePowerBonus, 12);  // no bonus, no countdown
}

TEST_F(TileTest, BonusStandsStillWhilePausedAndGoesOnFromTheRemainder) {
    tile->SetPowerBonus(100);
    t.Step(100);
    game->SwitchGameState(GameState::Pause);
    t.Step(2000);
    EXPECT_EQ(tile->powerBonus, 100);
    // 100 frames are 1.5625 s, leaving 10.4375 s; the 2000 paused frames, far more than the whole
    // bonus, take nothing.
    EXPECT_EQ(tile->timePowerBonus, 12 - 100 * kFrame);
    game->SwitchGameState(GameState::Playing);
    // 100 frames before the pause and 667 after it make 767, one short of the end.
    t.Step(kBonusFrames - 101);
    EXPECT_EQ(tile->powerBonus, 100);
    t.Step();
    EXPECT_EQ(tile->powerBonus, 0);
}

// Only running out refills the time; setting the bonus to 0 does not. After 4 s the remaining 8 s
// stand still through a second without a bonus, and the next bonus lasts just those 8 s.
TEST_F(TileTest, EndingABonusEarlyKeepsTheRemainderForTheNextOne) {
    tile->SetPowerBonus(100);
    t.Step(4 * 64);
    tile->SetPowerBonus(0);
    EXPECT_FALSE(tile->fx->gameObject().activeSelf());
    EXPECT_FALSE(tile->fx->isPlaying());
    t.Step(64);
    EXPECT_EQ(tile->timePowerBonus, 8);

    tile->SetPowerBonus(100);
    t.Step(8 * 64 - 1);
    EXPECT_EQ(tile->powerBonus, 100);
    t.Step();
    EXPECT_EQ(tile->powerBonus, 0);
}

// The countdown must work without its effect: the bonus can still be set and still ends after 768
// frames.
TEST_F(TileTest, AMissingEffectIsIgnored) {
    engine::Destroy(&tile->fx->gameObject());
    t.Step();
    tile->SetPowerBonus(100);
    EXPECT_EQ(tile->powerBonus, 100);
    t.Step(kBonusFrames);
    EXPECT_EQ(tile->powerBonus, 0);
}

// Either a piece or the isOccupied flag makes the tile count as taken, so each is tested with the
// other absent.
TEST_F(TileTest, IsEmptyOnlyWithoutPieceAndOffATowersCell) {
    EXPECT_TRUE(tile->IsEmpty());
    tile->isOccupied = true;
    EXPECT_FALSE(tile->IsEmpty());
    tile->isOccupied = false;
    FakePiece* piece = PlacePiece();
    EXPECT_FALSE(tile->IsEmpty());
    EXPECT_EQ(tile->GetSelectable(), piece);
    tile->SetObject(nullptr);
    EXPECT_TRUE(tile->IsEmpty());
    EXPECT_EQ(tile->GetSelectable(), nullptr);
}

// The tile gets a parent so that its local and world positions differ: (10, 10) + (1, 2) = (11,
// 12). A piece put at the local position would land on (1, 2).
TEST_F(TileTest, APlacedPieceMovesOntoTheTile) {
    engine::GameObject* holder = t.scene().CreateGameObject("holder");
    holder->transform().SetPosition({10, 10, 0});
    tile->transform().SetParent(&holder->transform(), false);
    tile->transform().SetLocalPosition({1, 2, 0});
    FakePiece* piece = PlacePiece();
    EXPECT_EQ(piece->transform().position(), glm::vec3(11, 12, 0));
}

TEST_F(TileTest, HighlightTintsTheTileBlueAndBackToWhite) {
    tile->EnableHighlight(true);
    EXPECT_EQ(tile->sprite->color, (engine::Color{0, 0, 1, 1}));
    tile->EnableHighlight(false);
    EXPECT_EQ(tile->sprite->color, engine::colors::White);
}

TEST_F(TileTest, WaveCallsReachThePieceAndAnEmptyTileIgnoresThem) {
    tile->OnStartWave();
    tile->OnPrepareWave();
    auto record = PlacePiece()->record;
    tile->OnStartWave();
    tile->OnPrepareWave();
    tile->OnPrepareWave();
    EXPECT_EQ(record->startWaves, 1);
    EXPECT_EQ(record->prepareWaves, 2);
}

TEST_F(TileTest, DisposeDestroysThePieceAndNothingOnAnEmptyTile) {
    tile->Dispose();
    FakePiece* piece = PlacePiece();
    // The handle reads as empty once the object is destroyed, which a plain pointer could not
    // show. The tile itself must survive its own Dispose.
    engine::Handle<engine::GameObject> pieceObject(&piece->gameObject());
    tile->Dispose();
    EXPECT_FALSE(pieceObject);
    EXPECT_EQ(tile->GetSelectable(), nullptr);
    EXPECT_TRUE(tile->gameObject().IsAlive());
}

// Destroys the piece without telling the tile, then makes each call that would normally reach it.
// The record was copied beforehand, so it can show that none arrived.
TEST_F(TileTest, ADestroyedPieceIsNeverTouched) {
    auto record = PlacePiece()->record;
    engine::Destroy(&tile->GetSelectable()->transform().gameObject());
    t.Step();  // the piece's memory is freed at the end of the frame
    LevelController::SetLevelState(ELevelState::Battle);
    tile->Trigger(1);
    tile->OnStartWave();
    tile->OnPrepareWave();
    tile->Dispose();
    tile->SetPowerBonus(100);
    // Lets a whole bonus run out as well, so the tile's updates are covered along with its direct
    // calls.
    t.Step(kBonusFrames);
    EXPECT_TRUE(record->powers.empty());
    EXPECT_EQ(record->startWaves + record->prepareWaves, 0);
    EXPECT_TRUE(tile->IsEmpty());
}
