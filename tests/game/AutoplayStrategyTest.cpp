// How the automatic player spends a row: what the strong player buys first when its gold would pay
// for both a piece and the power-up (whatever the row has for the board, then the power-up once the
// ground is covered), where it puts a hero, and where any player lays a connector part.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Strategy.h"

namespace {

using autoplay::Move;

struct RowCase {
    const char* name;
    bool heroInRow;
    bool partInRow;  // a corner part for 20 that lights more free cells
    int heroPrice;
    Move::Kind expected;
};

class AutoplayStrongStrategy : public ::testing::TestWithParam<RowCase> {};

TEST_P(AutoplayStrongStrategy, SpendsOnTheBoardBeforeThePowerUp) {
    const RowCase& row = GetParam();
    // One tower lights the middle row from the left; a hero stands on it already.
    autoplay::BoardView board(5, 5, {{Coordinate(0, 2), {glm::ivec2(1, 0)}}});
    board.Put({2, 2}, {autoplay::BoardPiece::Kind::Hero, 1, 1, 2.0f, {}});

    CharacterObjectSO hero;
    hero.ID = 2;
    hero.price = row.heroPrice;
    hero.orginalStat.range = 2.0f;
    ConnectorObjectSO part;
    part.ID = 1;
    part.price = 20;
    part.connector = "Connectors/Connector_LU";
    std::vector<autoplay::CardOffer> cards;
    if (row.heroInRow) cards.push_back({cards.size(), &hero, hero.price});
    if (row.partInRow) cards.push_back({cards.size(), &part, part.price});

    autoplay::Shop shop;
    shop.gold = 150;
    shop.powerUpPrice = 100;
    shop.powerUpShown = true;

    std::optional<Move> move = autoplay::ChooseMove(autoplay::Strategy::Strong, board, cards, shop);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, row.expected);
    if (move->kind == Move::Kind::Buy) {
        EXPECT_EQ(move->card, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AutoplayStrongStrategy,
    ::testing::Values(RowCase{"AHeroFirst", true, false, 30, Move::Kind::Buy},
                      RowCase{"APartThatLightsMoreFirst", false, true, 30, Move::Kind::Buy},
                      RowCase{"ThePowerUpWhenTheHeroCostsTooMuch", true, false, 200, Move::Kind::PowerUp},
                      RowCase{"ThePowerUpWhenTheRowIsBought", false, false, 30, Move::Kind::PowerUp}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

CharacterObjectSO Gunner(float range) {
    CharacterObjectSO hero;
    hero.ID = 1;
    hero.price = 10;
    hero.orginalStat.range = range;
    return hero;
}

// With refreshes left, the strong player looks for heroes for the open sides before the power-up.
struct CoverCase {
    const char* name;
    float heroRange;  // of the one hero on the board
    Move::Kind expected;
};

class AutoplayStrongPowerUp : public ::testing::TestWithParam<CoverCase> {};

TEST_P(AutoplayStrongPowerUp, WaitsUntilTheHeroesCoverTheGround) {
    autoplay::BoardView board(5, 5, {{Coordinate(0, 2), {glm::ivec2(1, 0)}}});
    board.Put({2, 2}, {autoplay::BoardPiece::Kind::Hero, 1, 1, GetParam().heroRange, {}});
    autoplay::Shop shop;
    shop.gold = 150;
    shop.powerUpPrice = 100;
    shop.powerUpShown = true;
    shop.refreshPrice = 5;
    shop.refreshShown = true;
    shop.refreshesLeft = 3;
    shop.cheapestHeroPrice = 10;

    std::optional<Move> move = autoplay::ChooseMove(autoplay::Strategy::Strong, board, {}, shop);
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, AutoplayStrongPowerUp,
                         ::testing::Values(CoverCase{"ARefreshWhileASideIsOpen", 2.0f, Move::Kind::Refresh},
                                           CoverCase{"ThePowerUpOnceAllIsCovered", 10.0f, Move::Kind::PowerUp}),
                         [](const auto& info) { return std::string(info.param.name); });

// A hero equal to one on the board: plain play merges it, strong play first puts it where it
// reaches the side no hero covers.
TEST(AutoplayStrongStrategy, CoversAnOpenSideBeforeMerging) {
    autoplay::BoardView board(5, 5, {{Coordinate(0, 2), {glm::ivec2(1, 0)}}});
    board.Put({1, 2}, {autoplay::BoardPiece::Kind::Hero, 1, 1, 2.0f, {}});
    CharacterObjectSO hero = Gunner(2.0f);
    autoplay::Shop shop;
    shop.gold = 50;

    std::optional<Move> plain = autoplay::ChooseMove(autoplay::Strategy::Plain, board, {{0, &hero, 10}}, shop);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->cell, Coordinate(1, 2));

    std::optional<Move> strong = autoplay::ChooseMove(autoplay::Strategy::Strong, board, {{0, &hero, 10}}, shop);
    ASSERT_TRUE(strong.has_value());
    ASSERT_EQ(strong->kind, Move::Kind::Buy);
    EXPECT_EQ(strong->cell, Coordinate(4, 2));
}

// A tower in the lower-left corner lights the bottom row, where a hero stands at its end. A part on
// the cell between would light the whole column above it.
struct PartCase {
    const char* name;
    const char* ports;
    std::optional<Coordinate> expected;
};

class AutoplayConnectorChoice : public ::testing::TestWithParam<std::tuple<autoplay::Strategy, PartCase>> {};

TEST_P(AutoplayConnectorChoice, NeverTurnsTheLineAwayFromAHero) {
    auto [strategy, row] = GetParam();
    autoplay::BoardView board(3, 7, {{Coordinate(0, 0), {glm::ivec2(1, 0)}}});
    board.Put({2, 0}, {autoplay::BoardPiece::Kind::Hero, 1, 1, 5.5f, {}});
    ConnectorObjectSO part;
    part.ID = 3;
    part.price = 5;
    part.connector = std::string("Connectors/Connector_") + row.ports;
    autoplay::Shop shop;
    shop.gold = 50;

    std::optional<Move> move = autoplay::ChooseMove(strategy, board, {{0, &part, 5}}, shop);
    if (!row.expected) {
        EXPECT_FALSE(move.has_value());
        return;
    }
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->kind, Move::Kind::Buy);
    EXPECT_EQ(move->cell, *row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, AutoplayConnectorChoice,
    ::testing::Combine(::testing::Values(autoplay::Strategy::Plain, autoplay::Strategy::Strong),
                       ::testing::Values(PartCase{"ACornerThatUnpowersTheHeroIsLeft", "LU", std::nullopt},
                                         PartCase{"ATeeThatKeepsItPoweredIsLaid", "LUR", Coordinate(1, 0)})),
    [](const auto& info) {
        return std::string(autoplay::NameOf(std::get<0>(info.param))) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
