/*
 * Checks connector pieces one rule at a time: the ports a traveller leaves through, which pairs
 * merge, what a piece sells for, and how the badge follows the level. Tables of cases feed the
 * parameterised tests, and a shared fixture supplies a fresh runtime, a bare GameManager and a
 * factory for pieces. Merge and badge tests run a piece through Initialize with a definition,
 * while the exit and price tests set its fields directly.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Manager/GameManager.h"
#include "support/BareGameManager.h"
#include "support/TestRuntime.h"

using testing_support::LogCapture;
using testing_support::TestRuntime;
using Steps = std::vector<glm::ivec2>;

namespace {
const glm::ivec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// The runtime is declared before the manager because members are initialised in declaration order
// and the manager is added to the runtime's scene.
struct ConnectorTest : ::testing::Test {
    TestRuntime t;
    GameManager* game = testing_support::AddBareGameManager(t.scene());

    ConnectorPart* MakePart(std::vector<EDirection> ports = {EDirection::LEFT, EDirection::UP}) {
        return t.scene().CreateGameObject("part")->AddComponentWith<ConnectorPart>(
            [&](ConnectorPart& part) { part.directions = std::move(ports); });
    }
    // The definition is returned by value, but Initialize stores its address, so a test has to
    // keep it in a local that lives as long as the piece is used.
    static ConnectorObjectSO Definition(int id) {
        ConnectorObjectSO definition;
        definition.ID = id;
        definition.itemType = ItemType::Connector;
        definition.connector = "Connectors/Connector_LU";
        return definition;
    }
};
}  // namespace

struct DirectionsCase {
    const char* name;
    std::vector<EDirection> ports;
    glm::ivec2 travelling;
    // No value means that no port faces back toward the traveller, so the piece cannot be entered.
    // An empty list means it can be entered but has no other port to leave by.
    std::optional<Steps> exits;
};

class OrtherDirectionsTest : public ConnectorTest, public ::testing::WithParamInterface<DirectionsCase> {};

// A piece is entered through the port opposite to the direction of travel. Travelling right, {1,
// 0}, needs a LEFT port; a corner with {LEFT, UP} then leaves only kUp, {0, 1}.
TEST_P(OrtherDirectionsTest, LeavesThroughTheOtherPortsOfTheOneFacingBack) {
    const DirectionsCase& c = GetParam();
    EXPECT_EQ(MakePart(c.ports)->GetOrtherDirections(c.travelling), c.exits);
}

using enum EDirection;
// Exits follow the order of the port list, and comparing vectors makes that order part of the
// contract. The cross entered travelling right drops LEFT and keeps RIGHT, UP, DOWN. The straight
// piece has its entry port second, so the search cannot stop at the first port.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrtherDirectionsTest,
    ::testing::Values(DirectionsCase{"CornerEnteredTravellingRight", {LEFT, UP}, kRight, Steps{kUp}},
                      DirectionsCase{"CornerEnteredTravellingDown", {LEFT, UP}, kDown, Steps{kLeft}},
                      DirectionsCase{"CornerFacingAwayTravellingLeft", {LEFT, UP}, kLeft, std::nullopt},
                      DirectionsCase{"CornerFacingAwayTravellingUp", {LEFT, UP}, kUp, std::nullopt},
                      DirectionsCase{"SinglePortEnteredThroughIt", {UP}, kDown, Steps{}},
                      DirectionsCase{"CrossKeepsListOrder", {LEFT, RIGHT, UP, DOWN}, kRight,
                                     Steps{kRight, kUp, kDown}},
                      DirectionsCase{"StraightEnteredFromItsSecondPort", {RIGHT, LEFT}, kRight, Steps{kRight}},
                      DirectionsCase{"NoPorts", {}, kRight, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct MergeCase {
    const char* name;
    int level, id;
    int otherLevel, otherId;
    bool merges;
};

class CheckMergeTest : public ConnectorTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(CheckMergeTest, OnlyEqualLevelsOfOneDefinitionBelowTheTop) {
    const MergeCase& c = GetParam();
    ConnectorObjectSO definition = Definition(c.id);
    ConnectorPart* board = MakePart();
    board->Initialize(definition);
    // Must come after Initialize, which puts the level back to 1. Set earlier, the LevelTwos case
    // would compare level 1 with level 2 and fail.
    board->level = c.level;
    ConnectorPart* dragged = MakePart();
    dragged->level = c.otherLevel;
    // The dragged piece gets its ID by hand and no definition, so a merge depends on the ID value
    // and only the board piece needs to be initialised.
    dragged->ID = c.otherId;
    EXPECT_EQ(board->CheckMerge(*dragged), c.merges);
}

// Level 3 is the top, so two equal pieces at that level still refuse. OtherLevel and LowerOther
// try a difference in both directions, which a one-sided comparison would not survive.
INSTANTIATE_TEST_SUITE_P(Cases, CheckMergeTest,
                         ::testing::Values(MergeCase{"LevelOnes", 1, 3, 1, 3, true},
                                           MergeCase{"LevelTwos", 2, 3, 2, 3, true},
                                           MergeCase{"LevelThreesNever", 3, 3, 3, 3, false},
                                           MergeCase{"OtherDefinition", 1, 3, 1, 4, false},
                                           MergeCase{"OtherLevel", 1, 3, 2, 3, false},
                                           MergeCase{"LowerOther", 2, 3, 1, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both pieces are built the same way and skip Initialize, so matching levels and IDs alone must
// not be enough for a merge.
TEST_F(ConnectorTest, APieceWithoutADefinitionNeverMerges) {
    ConnectorPart* board = MakePart();
    ConnectorPart* dragged = MakePart();
    EXPECT_FALSE(board->CheckMerge(*dragged));
}

struct PriceCase {
    int level;
    bool recyclingBin;
    int price;
};

class SellPriceTest : public ConnectorTest, public ::testing::WithParamInterface<PriceCase> {};

// The full price is 10 times the level, and without the bin half of it is paid: level 3 gives 30
// with the bin and 15 without.
TEST_P(SellPriceTest, TenPerLevelHalvedWithoutTheRecyclingBin) {
    game->powerCardData.recyclingBin = GetParam().recyclingBin ? 1 : 0;
    ConnectorPart* part = MakePart();
    part->level = GetParam().level;
    EXPECT_EQ(part->GetPriceSell(), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Cases, SellPriceTest,
                         ::testing::Values(PriceCase{1, false, 5}, PriceCase{1, true, 10}, PriceCase{2, false, 10},
                                           PriceCase{2, true, 20}, PriceCase{3, false, 15},
                                           PriceCase{3, true, 30}));

TEST_F(ConnectorTest, InitializeKeepsTheDefinitionAndShowsTheBadgeAtLevelOne) {
    // The badge is built from a registered template, so registration has to come before
    // Initialize; otherwise levelDisplay stays empty.
    RegisterBoardTemplates(t.runtime.resources(), GameData{});
    ConnectorObjectSO definition = Definition(7);
    ConnectorPart* part = MakePart();
    // Starting from 2 shows that Initialize really resets the level instead of leaving a default
    // of 1 in place.
    part->level = 2;
    part->Initialize(definition);

    EXPECT_EQ(part->connectorObject, &definition);
    EXPECT_EQ(part->ID, 7);
    EXPECT_EQ(part->level, 1);
    ASSERT_TRUE(part->levelDisplay);
    EXPECT_EQ(part->levelDisplay->transform().parent(), &part->transform());
    // The sprite index is the level minus one: level 1 shows lvSprs[0], and after LevelUp level 2
    // shows lvSprs[1].
    EXPECT_EQ(part->levelDisplay->spriteRenderer->sprite, part->levelDisplay->lvSprs[0]);

    part->LevelUp();
    EXPECT_EQ(part->level, 2);
    EXPECT_EQ(part->levelDisplay->spriteRenderer->sprite, part->levelDisplay->lvSprs[1]);
}

TEST_F(ConnectorTest, WithoutTheBadgeResourceThePieceStillWorks) {
    // The capture has to exist before Initialize, since that call logs the missing badge.
    LogCapture log;
    ConnectorObjectSO definition = Definition(1);
    ConnectorPart* part = MakePart();
    part->Initialize(definition);
    EXPECT_TRUE(log.Contains("LevelDisplay"));
    EXPECT_FALSE(part->levelDisplay);
    // With no badge to update, LevelUp must still raise the level and must not reach through the
    // empty reference.
    part->LevelUp();
    EXPECT_EQ(part->level, 2);
}
