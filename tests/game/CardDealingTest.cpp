#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "support/BareGameManager.h"
#include "support/ScriptedRandom.h"
#include "support/TestRuntime.h"

using testing_support::ScriptedRandom;
using testing_support::TestRuntime;

namespace {

// Heroes H1 to H3 and connector parts C1 and C2, the managers that deal from them, and level 1's
// pool: H1 C1 H2 C2.
class CardDealing : public ::testing::Test {
protected:
    TestRuntime t;
    ItemObjectContainerSO catalogue;
    ItemPoolDirector director;
    GameManager* game = nullptr;
    DataManager* data = nullptr;
    LevelController* level = nullptr;

    CardDealing() {
        for (int id : {1, 2, 3}) Add<CharacterObjectSO>(id, ItemType::Character, "H");
        for (int id : {1, 2}) Add<ConnectorObjectSO>(id, ItemType::Connector, "C");
        director.poolInfos.push_back({1, {H(1), C(1), H(2), C(2)}, {}});
        DataManager::SetLevel(1);

        game = testing_support::AddBareGameManager(t.scene());
        game->itemPoolDirector = &director;
        data = t.scene().CreateGameObject("DataManager")->AddComponentWith<DataManager>(
            [&](DataManager& m) { m.itemObjectContainer = &catalogue; });
        level = t.scene().CreateGameObject("LevelController")->AddComponent<LevelController>();
    }

    template <class T>
    void Add(int id, ItemType type, const std::string& prefix) {
        auto item = std::make_unique<T>();
        item->ID = id;
        item->itemType = type;
        item->itemName = prefix + std::to_string(id);
        catalogue.container.push_back(std::move(item));
    }
    const ItemIngameSO* H(int id) { return catalogue.GetItemObject<CharacterObjectSO>(id, ItemType::Character); }
    const ItemIngameSO* C(int id) { return catalogue.GetItemObject<ConnectorObjectSO>(id, ItemType::Connector); }
    ItemPoolInfo& Pool() { return director.poolInfos.front(); }

    static std::vector<std::string> Names(const std::vector<const ItemIngameSO*>& deal) {
        std::vector<std::string> names;
        for (const ItemIngameSO* item : deal) names.push_back(item->itemName);
        return names;
    }
    std::vector<std::string> Deal() { return Names(level->GetItems()); }
};

TEST_F(CardDealing, ScriptedDealsComeFirstAndCountAsDeals) {
    Pool().defaultItemPools = {{{H(3), C(2), H(3), H(1)}}, {{C(1), H(2)}}};
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), {50, 1, 50, 0, 10, 1});

    EXPECT_EQ(Deal(), (std::vector<std::string>{"H3", "C2", "H3"}));  // only the first three
    EXPECT_EQ(Deal(), (std::vector<std::string>{"C1", "H2"}));        // a short one stays short
    EXPECT_TRUE(random.made.empty());
    EXPECT_EQ(level->countShuffleItem, 2);

    // Past the scripted deals, a refresh after them included, the pool's items are drawn from.
    EXPECT_EQ(Deal(), (std::vector<std::string>{"H2", "H1", "C2"}));
    EXPECT_EQ(random.made.size(), 6u);
    EXPECT_EQ(level->countShuffleItem, 3);
}

struct RandomDealCase {
    const char* name;
    int countBefore;
    std::deque<int> draws;  // per card the roll, then the index; a replacement's position, then its index
    std::vector<std::string> deal;
    int countAfter;
};

class CardDealingRandom : public CardDealing, public ::testing::WithParamInterface<RandomDealCase> {};

TEST_P(CardDealingRandom, OddsAndCorrections) {
    const RandomDealCase& c = GetParam();
    level->countNoConnector = c.countBefore;
    ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), c.draws);

    EXPECT_EQ(Deal(), c.deal);
    EXPECT_EQ(level->countNoConnector, c.countAfter);
    EXPECT_EQ(level->countShuffleItem, 1);
    // Every draw was made, each over its own range: 100 for a roll, 3 for a position, 2 for an index.
    ASSERT_EQ(random.made.size(), c.draws.size());
    for (size_t i = 0; i < c.draws.size(); ++i) {
        EXPECT_EQ(random.made[i].minInclusive, 0);
        EXPECT_GT(random.made[i].maxExclusive, c.draws[i]) << "draw " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, CardDealingRandom,
    ::testing::Values(
        // 33 is the highest roll that gives a connector part; then the chance one clears the count.
        RandomDealCase{"OddsBoundary", 3, {33, 1, 34, 0, 99, 1}, {"C2", "H1", "H2"}, 0},
        RandomDealCase{"FirstDealOfHeroesOnly", 0, {50, 0, 60, 1, 99, 0}, {"H1", "H2", "H1"}, 1},
        // The second deal in a row without a connector part gets one at a drawn position.
        RandomDealCase{"SecondDealOfHeroesGetsAConnector", 1, {34, 1, 40, 1, 70, 0, 2, 1}, {"H2", "H2", "C2"}, 2},
        RandomDealCase{"ForcedConnectorsKeepTheCountGoing", 2, {90, 0, 90, 0, 90, 0, 0, 0}, {"C1", "H1", "H1"}, 3},
        // Three connector parts: one becomes a hero, and the chance connectors cleared the count.
        RandomDealCase{"ConnectorsOnlyGetAHero", 5, {0, 0, 10, 1, 33, 0, 1, 1}, {"C1", "H2", "C1"}, 0},
        RandomDealCase{"SamePieceThreeTimes", 0, {99, 1, 66, 1, 34, 1}, {"H2", "H2", "H2"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A pool short of one kind of piece draws only from the kind it has, with no roll for the kind.
TEST_F(CardDealing, APoolOfOneKindDealsThatKindAndNoneDealsNothing) {
    struct Case {
        const char* name;
        std::vector<const ItemIngameSO*> items;
        int countBefore;
        std::deque<int> draws;
        std::vector<std::string> deal;
        int countAfter;
    };
    const std::vector<Case> cases = {
        // No connector part to force in, however long the run without one.
        {"HeroesOnly", {H(1), H(2)}, 1, {1, 0, 1}, {"H2", "H1", "H2"}, 2},
        {"ConnectorsOnly", {C(1), C(2)}, 4, {1, 1, 0}, {"C2", "C2", "C1"}, 0},
        {"Neither", {}, 1, {}, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pool().items = c.items;
        level->countNoConnector = c.countBefore;
        ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), c.draws);

        EXPECT_EQ(Deal(), c.deal);
        EXPECT_EQ(level->countNoConnector, c.countAfter);
        ASSERT_EQ(random.made.size(), c.draws.size());
        for (const auto& draw : random.made) EXPECT_EQ(draw.maxExclusive, 2);  // indexes only
    }
}

TEST_F(CardDealing, ALevelWithoutAPoolDealsFromTheLineUpAndEveryConnector) {
    data->userData.lineUpCharacter = {3, -1, 1, 42, -1};  // 42 is no hero of the catalogue
    ItemPoolInfo pool = game->GetListItemToUse(2);
    EXPECT_EQ(pool.level, 0);
    EXPECT_EQ(Names(pool.items), (std::vector<std::string>{"H3", "H1", "C1", "C2"}));
    EXPECT_TRUE(pool.defaultItemPools.empty());

    // Built anew on each call, so it follows the line-up.
    data->userData.lineUpCharacter = {-1, -1, -1, -1, 2};
    EXPECT_EQ(Names(game->GetListItemToUse(2).items), (std::vector<std::string>{"H2", "C1", "C2"}));

    // The deal of such a level: roll, index into H2 alone; roll, index into C1 C2.
    DataManager::SetLevel(2);
    ScriptedRandom::Install(t.runtime.random(), {50, 0, 20, 1, 80, 0});
    EXPECT_EQ(Deal(), (std::vector<std::string>{"H2", "C2", "H2"}));

    // A player without a hero in the line-up is dealt connector parts only.
    data->userData.lineUpCharacter = {-1, -1, -1, -1, -1};
    ScriptedRandom::Install(t.runtime.random(), {0, 1, 1});
    EXPECT_EQ(Deal(), (std::vector<std::string>{"C1", "C2", "C2"}));
}

TEST_F(CardDealing, ALevelsOwnPoolIsTheFirstEntryForIt) {
    director.poolInfos.push_back({1, {H(3), C(1)}, {}});
    director.poolInfos.push_back({4, {H(3), C(2)}, {{{C(2)}}}});
    ASSERT_EQ(director.GetPoolInfo(1), &director.poolInfos[0]);
    EXPECT_EQ(director.GetPoolInfo(3), nullptr);

    ItemPoolInfo pool = game->GetListItemToUse(4);
    EXPECT_EQ(pool.level, 4);
    EXPECT_EQ(Names(pool.items), (std::vector<std::string>{"H3", "C2"}));
    ASSERT_EQ(pool.defaultItemPools.size(), 1u);
}

}  // namespace
