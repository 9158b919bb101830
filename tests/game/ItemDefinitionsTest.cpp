/*
 * Checks how items are looked up in the catalogue and rewards in their table, and which values the
 * item types start with. The catalogue tests share a fixture whose entries are chosen to collide:
 * one id under two types, and one entry whose class does not fit its declared type. Lookups go by
 * id and type first and look at the class only afterwards, which is what the null results below
 * rest on.
 */
#include <gtest/gtest.h>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/ItemData/ItemBoosterObjectSO.h"
#include "Scripts/ItemData/ItemData.h"
#include "Scripts/ItemData/ItemObjectContainerSO.h"
#include "Scripts/ItemData/PowerCardData.h"
#include "Scripts/RewardWinSO.h"

namespace {
// Files a new item of class T under any type the caller names, without checking that the two
// agree; the fixture uses this to plant a mismatch. The catalogue owns the item, and the returned
// pointer only borrows it.
template <class T>
T* Add(ItemObjectContainerSO& catalogue, int id, ItemType type) {
    auto item = std::make_unique<T>();
    item->ID = id;
    item->itemType = type;
    // Taken before the move, which leaves the unique_ptr empty.
    T* raw = item.get();
    catalogue.container.push_back(std::move(item));
    return raw;
}
}  // namespace

// 0: connector 3, 1: hero 3, 2: connector 5 wrongly typed as a hero, 3: hero 5, 4: hero 8.
class ItemCatalogue : public testing::Test {
protected:
    // The order of these calls fixes the positions that the index test expects, so new entries
    // belong at the end.
    void SetUp() override {
        connector3 = Add<ConnectorObjectSO>(catalogue, 3, ItemType::Connector);
        hero3 = Add<CharacterObjectSO>(catalogue, 3, ItemType::Character);
        misfiled5 = Add<ConnectorObjectSO>(catalogue, 5, ItemType::Character);
        hero5 = Add<CharacterObjectSO>(catalogue, 5, ItemType::Character);
        hero8 = Add<CharacterObjectSO>(catalogue, 8, ItemType::Character);
    }

    // Owns the items the pointers below refer to. They stay valid while the container grows, since
    // only the unique_ptrs move and not the items.
    ItemObjectContainerSO catalogue;
    ConnectorObjectSO* connector3 = nullptr;
    CharacterObjectSO* hero3 = nullptr;
    ConnectorObjectSO* misfiled5 = nullptr;
    CharacterObjectSO* hero5 = nullptr;
    CharacterObjectSO* hero8 = nullptr;
};

// Id 3 exists as a connector and as a hero, so neither the id nor the class alone can decide.
// Without a class argument the lookup hands back the match whatever its class.
TEST_F(ItemCatalogue, LookupMatchesIdAndTypeTogether) {
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(3, ItemType::Character), hero3);
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(3, ItemType::Connector), nullptr);
    EXPECT_EQ(catalogue.GetItemObject<ConnectorObjectSO>(3, ItemType::Connector), connector3);
    EXPECT_EQ(catalogue.GetItemObject(3, ItemType::Connector), connector3);
    EXPECT_EQ(catalogue.GetItemObject(3, ItemType::Booster), nullptr);
}

TEST_F(ItemCatalogue, FirstMatchOfTheWrongClassEndsTheSearch) {
    // Hero 5 further on matches too, but the first match is not a hero.
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(5, ItemType::Character), nullptr);
    EXPECT_EQ(catalogue.GetItemObject(5, ItemType::Character), misfiled5);
}

TEST_F(ItemCatalogue, IndexVariantReportsThePositionOfTheFirstMatch) {
    // Starts at a value no lookup gives, so the -1 below proves that a failed search writes the
    // index too.
    int index = 99;
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(4, ItemType::Character, index), nullptr);
    EXPECT_EQ(index, -1);
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(8, ItemType::Character, index), hero8);
    EXPECT_EQ(index, 4);
    // The misfiled connector gives null for its class, yet its position 2 is still reported. An
    // index other than -1 therefore does not promise a usable item.
    EXPECT_EQ(catalogue.GetItemObject<CharacterObjectSO>(5, ItemType::Character, index), nullptr);
    EXPECT_EQ(index, 2);
}

// Places follow the catalogue's order among entries of the type, so a caller has to test each one
// for null.
TEST_F(ItemCatalogue, ListLookupKeepsAnEmptyPlaceForTheWrongClass) {
    auto heroes = catalogue.GetItemObjects<CharacterObjectSO>(ItemType::Character);
    EXPECT_EQ(heroes, (std::vector<const CharacterObjectSO*>{hero3, nullptr, hero5, hero8}));
    auto parts = catalogue.GetItemObjects<ConnectorObjectSO>(ItemType::Connector);
    EXPECT_EQ(parts, (std::vector<const ConnectorObjectSO*>{connector3}));
    EXPECT_TRUE(catalogue.GetItemObjects<ItemBoosterObjectSO>(ItemType::Booster).empty());
}

TEST(RewardWinSO, GetRewardGivesTheFirstEntryOfTheLevel) {
    CharacterObjectSO first, second;
    RewardWinSO rewards;
    rewards.rewards = {{2, {&first}}, {4, {&first}}, {4, {&second}}};
    EXPECT_EQ(rewards.GetReward(3), nullptr);
    ASSERT_NE(rewards.GetReward(4), nullptr);
    // The result points into the table itself and is no copy, so it holds only as long as the
    // vector is not changed.
    EXPECT_EQ(rewards.GetReward(4), &rewards.rewards[1]);
    EXPECT_EQ(rewards.GetReward(4)->reward.front(), &first);
}

TEST(ItemDefinitions, ConstructorsStartAsTheDataExpects) {
    ItemData owned(7, ItemType::Character);
    EXPECT_EQ(owned.itemID, 7);
    EXPECT_EQ(owned.itemType, ItemType::Character);
    EXPECT_EQ(owned.quantity, 1);
    EXPECT_EQ(ItemData(4, ItemType::Connector, 3).quantity, 3);

    PowerCardData cards(3);
    // The constructor's argument must not end up in any of these counts.
    for (int count : {cards.increaseCritRate, cards.increaseCritDamage, cards.increaseDamage, cards.increaseMiss,
                      cards.recyclingBin, cards.increaseSpeedElectric, cards.increaseDoubleShoot})
        EXPECT_EQ(count, 0);

    EXPECT_EQ(CharacterObjectSO{}.numTriggerAttack, 1);
    // All eleven arguments differ, so a swapped pair that touches the attack speed, the seventh,
    // would show.
    EXPECT_EQ(CharacterStats(1, 2, 3, 4, 5, 6, 7, 1.5f, 0.5f, 30, 150).atkSpeed, 7.0f);
}

TEST(ItemDefinitions, CharacterTypeNamesAreShownAsSpelled) {
    EXPECT_EQ(ToString(ECharacterType::Damage), "Damage");
    EXPECT_EQ(ToString(ECharacterType::Support), "Support");
    EXPECT_EQ(ToString(ECharacterType::Effect), "Effect");
}
