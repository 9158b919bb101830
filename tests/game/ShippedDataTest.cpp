#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Scripts/Common/Data/GameData.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"

// The first campaign as shipped: it loads, and the things later code relies on hold.
class ShippedData : public testing::Test {
protected:
    static void SetUpTestSuite() { data = new GameData(LoadGameData(GRIDCHARGE_DATA_DIR)); }
    static void TearDownTestSuite() {
        delete data;
        data = nullptr;
    }
    static GameData* data;
};
GameData* ShippedData::data = nullptr;

TEST_F(ShippedData, HoldsTheCampaignAndEveryCatalogue) {
    EXPECT_GE(data->levelContainerSO.levelInfos.size(), 15u);
    auto heroes = data->itemObjectContainer.GetItemObjects<CharacterObjectSO>(ItemType::Character);
    ASSERT_EQ(heroes.size(), 10u);
    for (int id = 1; id <= 10; ++id) {
        auto hero = data->itemObjectContainer.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        ASSERT_NE(hero, nullptr) << id;
        EXPECT_EQ(hero->character, "Characters/Character" + std::to_string(id));
    }
    EXPECT_EQ(data->powerCardSO.powerCardInfos.size(), 10u);
    EXPECT_FALSE(data->itemObjectContainer.GetItemObjects<ConnectorObjectSO>(ItemType::Connector).empty());
}

// The level-1 tutorial points at cells (2, 3) and (2, 2) for the first two cards.
TEST_F(ShippedData, LevelOneFitsTheTutorial) {
    const auto& board = data->levelContainerSO.levelInfos[0].levelInfo;
    for (Coordinate cell : {Coordinate(2, 3), Coordinate(2, 2)}) {
        EXPECT_LT(cell.x, board.sizeX);
        EXPECT_LT(cell.y, board.sizeY);
        for (const auto& tower : board.centrePowers) EXPECT_NE(tower.coord, cell);
    }
    const auto& pool = data->itemPoolDirector.poolInfos;
    auto levelOne = std::find_if(pool.begin(), pool.end(), [](const ItemPoolInfo& p) { return p.level == 1; });
    ASSERT_NE(levelOne, pool.end());
    ASSERT_FALSE(levelOne->defaultItemPools.empty());
    const auto& firstDeal = levelOne->defaultItemPools[0].items;
    ASSERT_GE(firstDeal.size(), 3u);
    EXPECT_EQ(firstDeal[0]->itemType, ItemType::Character);
    EXPECT_EQ(firstDeal[1]->itemType, ItemType::Connector);
    EXPECT_EQ(firstDeal[2], firstDeal[0]);
}

// A level's pool deals only heroes the player owns by then: the start heroes and the rewards of
// the wins so far (a win raises the stored level and grants the rewards listed under it).
TEST_F(ShippedData, PoolsDealOnlyHeroesOwnedByThen) {
    for (const auto& pool : data->itemPoolDirector.poolInfos) {
        std::set<const ItemIngameSO*> owned(data->startCharacters.begin(), data->startCharacters.end());
        for (const auto& reward : data->rewardWin.rewards)
            if (reward.level <= pool.level) owned.insert(reward.reward.begin(), reward.reward.end());
        std::vector<const ItemIngameSO*> dealt = pool.items;
        for (const auto& deal : pool.defaultItemPools) dealt.insert(dealt.end(), deal.items.begin(), deal.items.end());
        for (const auto* piece : dealt) {
            if (piece->itemType != ItemType::Character) continue;
            EXPECT_TRUE(owned.count(piece)) << "level " << pool.level << " hero " << piece->ID;
        }
    }
}
