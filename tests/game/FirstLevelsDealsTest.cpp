// The first levels won by a new player with nothing but the cards of each level's scripted deals,
// paid for with the level's gold and dragged onto the board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PlayedGame.h"

using testing_support::PlayedGame;

namespace {

constexpr float kCameraSettleSeconds = 1.5f;

struct Purchase {
    int card;  // index in the deal
    Coordinate cell;
};

struct LevelPlan {
    int level;
    std::vector<std::vector<Purchase>> beforeWave;  // what is bought from each wave's deal
};

class FirstLevelsDeals : public ::testing::TestWithParam<LevelPlan> {};

TEST_P(FirstLevelsDeals, ScriptedDealsAloneWinTheLevel) {
    const LevelPlan& plan = GetParam();
    PlayedGame game(plan.level);
    const ItemPoolInfo* pool = testing_support::ShippedData().itemPoolDirector.GetPoolInfo(plan.level);
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(game.level().maxWave, static_cast<int>(plan.beforeWave.size()));
    // Every wave starts from a scripted deal, so the level plays the same for every new player.
    ASSERT_GE(pool->defaultItemPools.size(), plan.beforeWave.size());

    for (size_t wave = 0; wave < plan.beforeWave.size(); ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave + 1));
        // The camera narrows back to the board after a wave; cells are aimed at once it rests.
        game.run.t.StepSeconds(kCameraSettleSeconds);
        const std::vector<const ItemIngameSO*>& deal = pool->defaultItemPools[wave].items;
        for (const Purchase& buy : plan.beforeWave[wave]) {
            const ItemIngameSO& piece = *deal.at(static_cast<size_t>(buy.card));
            SCOPED_TRACE(piece.itemName);
            ASSERT_LE(piece.price, game.level().gold());
            ASSERT_TRUE(game.BringPiece(piece, buy.cell));
            game.level().AddGold(-piece.price);
        }
        ASSERT_TRUE(game.FightButtonShown());
        game.PressFight();
        ASSERT_EQ(LevelController::levelState(), ELevelState::Battle);
        ASSERT_TRUE(game.StepUntil([] { return LevelController::levelState() != ELevelState::Battle; }, 180));
    }
    EXPECT_EQ(LevelController::levelState(), ELevelState::End);
    EXPECT_GT(game.level().mainHealth, 0);
    game.run.t.StepSeconds(LevelController::kWinDelay);
    EXPECT_EQ(DataManager::Level(), plan.level + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Campaign, FirstLevelsDeals,
    ::testing::Values(
        // The tower on (0, 2) fires right; the corner on (2, 2) bends its line up to (2, 3), where the
        // level-1 tutorial points the first card.
        LevelPlan{1,
                  {{{0, {2, 3}}, {1, {2, 2}}, {2, {2, 3}}},
                   {{0, {1, 2}}, {1, {1, 2}}},
                   {}}},
        // The tower on (1, 0) fires up the column x = 1.
        LevelPlan{2,
                  {{{0, {1, 1}}, {1, {1, 1}}, {2, {1, 2}}},
                   {{0, {1, 2}}, {1, {1, 3}}},
                   {{0, {1, 4}}, {1, {1, 4}}}}},
        // The tower on (0, 0) fires right along y = 0 and up along x = 0; enemies come from the
        // top, so the T on (0, 4) turns the column's line along the top row.
        LevelPlan{3,
                  {{{0, {0, 4}}, {1, {1, 4}}, {2, {2, 4}}},
                   {{0, {3, 4}}, {1, {4, 4}}, {2, {0, 3}}},
                   {{0, {1, 4}}, {1, {2, 4}}, {2, {3, 4}}}}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
