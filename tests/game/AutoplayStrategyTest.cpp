// What the strong player buys first when its gold would pay for both a piece and the power-up:
// whatever the row has for the board, then the power-up.
#include <gtest/gtest.h>

#include <optional>
#include <string>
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
