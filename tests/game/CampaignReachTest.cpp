// Every level's board against where its enemies stop: a hero on some cell the towers light
// reaches every point of the ground just outside the board, so no enemy can drain the base
// from a corner no hero can cover.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "BoardView.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "support/GameSceneRun.h"

using testing_support::ShippedData;

namespace {

// The first hero every player owns, the one the early cards deal most.
float StarterRange() {
    return ShippedData().itemObjectContainer.GetItemObject<CharacterObjectSO>(1, ItemType::Character)->orginalStat.range;
}

TEST(CampaignReach, EveryPointWhereEnemiesStopIsInRangeOfALitCell) {
    float range = StarterRange();
    const auto& levels = ShippedData().levelContainerSO.levelInfos;
    ASSERT_FALSE(levels.empty());
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        autoplay::BoardView board = autoplay::BoardView::Empty(levels[i].levelInfo);
        auto lit = board.LitCells();
        ASSERT_FALSE(lit.empty());
        for (glm::vec2 point : board.EnemyGround()) {
            bool covered = std::any_of(lit.begin(), lit.end(), [&](const auto& cell) {
                return glm::distance(point, glm::vec2(cell.first, cell.second)) <= range;
            });
            EXPECT_TRUE(covered) << "no lit cell reaches (" << point.x << ", " << point.y << ")";
        }
    }
}

}  // namespace
