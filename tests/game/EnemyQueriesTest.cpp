/*
 * Checks the searches over a list of enemies: the nearest one, the first to touch a box, those in
 * a radius or strip, and the nearest few. Place spawns enemies and appends them by hand to the
 * spawner's list, so an index into what it returns is also an index into that list, and expected
 * results are written as such indexes. Raw turns a result into plain pointers, so a comparison
 * covers its order as well as its content. Larger sets of cases come from tables; the other tests
 * lay out a field of their own.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Extensions/GetEnemiesExtension.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "support/EnemyField.h"

using testing_support::EnemyField;

namespace {

// Enemies placed by hand (they stand still: the tests never step), listed in spawn order.
struct EnemyQueriesTest : ::testing::Test, EnemyField {
    // The scene belongs to the EnemyField base, which is constructed before this member, so it is
    // ready for use here.
    SpawnEnemy* spawner = t.scene().CreateGameObject("SpawnEnemy")->AddComponent<SpawnEnemy>();

    std::vector<Enemy*> Place(std::vector<glm::vec2> positions) {
        std::vector<Enemy*> placed;
        for (glm::vec2 p : positions) {
            Enemy* enemy = Spawn({p, -1});
            // The searches look only at the list they are given, so an enemy has to be added to it
            // as well as spawned.
            spawner->enemys.emplace_back(enemy);
            placed.push_back(enemy);
        }
        return placed;
    }
    static std::vector<Enemy*> Raw(const EnemyList& list) {
        std::vector<Enemy*> raw;
        for (const auto& enemy : list) raw.push_back(enemy.Get());
        return raw;
    }
};

// ---- the nearest enemy within a range ----

struct ClosestCase {
    const char* name;
    std::vector<glm::vec2> enemies;
    glm::vec2 from;
    float range;
    int dead;      // index of an enemy in Die, -1 for none
    // Counts in the order of the enemies field, as dead does.
    int expected;  // index, -1 for none
};
// The tie has distances 4, 2 and 2, and index 1 wins because it is listed before index 2. The last
// case is a 3-4-5 triangle exactly at the range of 5; counting the depth of -1 given by Place
// would make it the root of 26, about 5.1, and lose the enemy.
const ClosestCase kClosest[] = {
    {"TheNearestWins", {{5, 0}, {2, 0}, {3, 0}}, {0, 0}, 10, -1, 1},
    {"ExactlyAtTheRangeCounts", {{0, 3}}, {0, 0}, 3, -1, 0},
    {"JustBeyondTheRangeDoesNot", {{0, 3.001f}}, {0, 0}, 3, -1, -1},
    {"ATieGoesToTheOneSpawnedFirst", {{4, 0}, {0, 2}, {-2, 0}}, {0, 0}, 5, -1, 1},
    {"ADyingEnemyIsPassedOver", {{1, 0}, {2, 0}}, {0, 0}, 5, 0, 1},
    {"OnlyTheDyingOneInRange", {{1, 0}, {9, 0}}, {0, 0}, 5, 0, -1},
    {"DistanceIsInThePlane", {{3, 4}}, {0, 0}, 5, -1, 0},
};
struct ClosestTest : EnemyQueriesTest, ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestTest, GetClosestEnemy) {
    const ClosestCase& c = GetParam();
    auto placed = Place(c.enemies);
    // Done after the whole field is placed. A dying enemy keeps its entry in the list, so the
    // search itself has to pass it over.
    if (c.dead >= 0) placed[c.dead]->Die();
    Enemy* expected = c.expected >= 0 ? placed[c.expected] : nullptr;
    EXPECT_EQ(spawner->GetClosestEnemy(c.from, c.range), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClosestTest, ::testing::ValuesIn(kClosest),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyQueriesTest, AnEnemyWhoseLifeEndedIsNeverFound) {
    auto placed = Place({{1, 0}, {2, 0}});
    // Ends the enemy's life by handing its object back to the pool, without going through Die. The
    // searches must recognise this ending too.
    FactoryObject::Despawn(Enemy::kPoolName, &placed[0]->gameObject());
    EXPECT_EQ(spawner->GetClosestEnemy({0, 0}, 5), placed[1]);
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInRange(spawner->enemys, {0, 0}, 5)), std::vector<Enemy*>{placed[1]});
}

// ---- the first enemy touching a box ----

struct ColliderCase {
    const char* name;
    std::vector<glm::vec2> enemies;
    Bounds box;
    int expected;
};
// Centres 1 apart along x just touch, and 1.01 apart they miss. With several hits list order
// decides, not nearness: index 1 at 0.5 is returned although index 2 sits at the box's centre.
// Depth counts here, unlike in the distance searches, and a box of no thickness can still hit.
const ColliderCase kColliders[] = {
    {"FacesThatTouchOverlap", {{2, 0}}, {{1, 0, 0}, {1, 1, 1}}, 0},
    {"APartingGapDoesNot", {{2.01f, 0}}, {{1, 0, 0}, {1, 1, 1}}, -1},
    {"TheFirstListedOfSeveral", {{5, 5}, {0.5f, 0}, {0, 0}}, {{0, 0, 0}, {1, 1, 1}}, 1},
    {"ABoxAwayInDepthMisses", {{0, 0}}, {{0, 0, 2}, {1, 1, 1}}, -1},
    {"AFlatBoxAtDepthZeroHits", {{0, 0}}, {{0.5f, 0, 0}, {1, 1, 0}}, 0},
};
struct ColliderTest : EnemyQueriesTest, ::testing::WithParamInterface<ColliderCase> {};

TEST_P(ColliderTest, GetColliderEnemy) {
    auto placed = Place(GetParam().enemies);
    Enemy* expected = GetParam().expected >= 0 ? placed[GetParam().expected] : nullptr;
    EXPECT_EQ(spawner->GetColliderEnemy(GetParam().box), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderTest, ::testing::ValuesIn(kColliders),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyQueriesTest, GetColliderEnemySkipsTheDying) {
    auto placed = Place({{0, 0}, {0.2f, 0}});
    placed[0]->Die();
    EXPECT_EQ(spawner->GetColliderEnemy({{0, 0, 0}, {1, 1, 1}}), placed[1]);
}

// ---- enemies within a radius ----

TEST_F(EnemyQueriesTest, GetEnemiesInRangeTakesTheLiveOnesInsideInListOrder) {
    // Distances from the origin are 3, 1, about 9.9, 2 and 3. The radius is inclusive, so both
    // enemies at 3 count, and the one at 1 is left out only because it is dying.
    auto placed = Place({{3, 0}, {0, 1}, {7, 7}, {-2, 0}, {0, -3}});
    placed[1]->Die();
    std::vector<Enemy*> expected{placed[0], placed[3], placed[4]};
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInRange(spawner->enemys, {0, 0}, 3)), expected);
    // The centre's depth of 9 must be ignored; if it counted, nothing would lie within 3.
    EXPECT_EQ(Raw(spawner->GetEnemiesInRange({0, 0, 9}, 3)), expected) << "the spawner's takes a 3D centre";
    // Compares addresses: the spawner hands out its own list, not a copy.
    EXPECT_EQ(&spawner->GetAllEnemies(), &spawner->enemys);
}

// ---- enemies in a strip ----

TEST_F(EnemyQueriesTest, GetEnemiesInDirectTakesAStripThroughStartBothWays) {
    // A width of 1 reaches 0.5 to either side of the line, edge included, so 0.5 and -0.5 are in
    // and 0.6 is out. The enemy at -3 lies behind the start and still counts.
    auto placed = Place({{5, 0.5f}, {2, 0.6f}, {-3, 0}, {1, -0.5f}});
    std::vector<Enemy*> expected{placed[0], placed[2], placed[3]};
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, {0, 0}, {1, 0}, 1)), expected);
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, {0, 0}, {7, 0}, 1)), expected)
        << "the direction's length does not matter";
}

TEST_F(EnemyQueriesTest, GetEnemiesInDirectAlongADiagonal) {
    // The distance from the diagonal is |x - y| / √2: 0 for the first, about 0.71 for the second,
    // which is over the half width of 0.5, and about 0.35 for the third.
    auto placed = Place({{3, 3}, {3, 2}, {-1, -1.5f}});
    std::vector<Enemy*> expected{placed[0], placed[2]};
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, {0, 0}, {1, 1}, 1)), expected);
}

TEST_F(EnemyQueriesTest, GetEnemiesInDirectWithoutADirectionTakesEveryLiveEnemy) {
    auto placed = Place({{5, 5}, {-9, 2}, {0, 0}});
    placed[2]->Die();
    std::vector<Enemy*> expected{placed[0], placed[1]};
    // So short a direction counts as none, and the width then no longer matters: the enemy at (5,
    // 5) is far outside a strip 0.1 wide and is still returned.
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, {0, 0}, {0.000001f, 0}, 0.1f)), expected);
}

// A list handed in is emptied first: what a search fills is its result alone.
TEST_F(EnemyQueriesTest, TheSearchesThatFillAListReplaceWhatItHeld) {
    auto placed = Place({{3, 0}, {0, 1}, {9, 9}});
    // Starts with the enemy at (9, 9), which the first search cannot find, so it would show up in
    // the result if the list were not emptied.
    EnemyList filled{engine::Handle<Enemy>(placed[2])};
    spawner->GetEnemiesInRange(glm::vec2(0), 3, filled);
    EXPECT_EQ(Raw(filled), (std::vector<Enemy*>{placed[0], placed[1]}));
    GetEnemiesExtension::GetEnemiesInDirect(spawner->enemys, {0, 9}, {1, 0}, 1, filled);
    EXPECT_EQ(Raw(filled), std::vector<Enemy*>{placed[2]});
}

// A scratch list comes empty; its memory serves the next one; two lent at once are two lists.
TEST_F(EnemyQueriesTest, AScratchListIsLentEmptyAndItsMemoryReused) {
    auto placed = Place({{0, 0}, {1, 0}, {2, 0}});
    // Kept only to compare addresses; it is not read through after the first list has been given
    // back.
    const engine::Handle<Enemy>* memory = nullptr;
    {
        ScratchEnemyList first;
        spawner->GetEnemiesInRange(glm::vec2(0), 5, *first);
        ASSERT_EQ(first->size(), 3u);
        memory = first->data();
    }
    ScratchEnemyList again;
    EXPECT_TRUE(again->empty());
    // With room for fewer than three entries the left side is null and the check fails, since the
    // first list held three and its address was not null.
    EXPECT_EQ(again->capacity() >= 3 ? again->data() : nullptr, memory) << "no new memory for the same search";
    // Filled before the nested list is lent, so that one coming empty proves the two are separate.
    again->emplace_back(placed[0]);
    {
        ScratchEnemyList nested;
        EXPECT_TRUE(nested->empty()) << "a search inside another's loop gets its own";
        nested->emplace_back(placed[1]);
    }
    EXPECT_EQ(Raw(*again), std::vector<Enemy*>{placed[0]});
}

// ---- the nearest few ----

struct BounceCase {
    const char* name;
    int count;
    std::vector<int> expected;
};
// The candidates are indexes 0, 1 and 3. When the count covers them they keep list order; only a
// smaller count sorts by distance, which is why 2 gives {3, 1}.
const BounceCase kBounces[] = {
    {"EnoughForAllKeepsListOrder", 3, {0, 1, 3}},
    {"MoreThanEnoughToo", 10, {0, 1, 3}},
    {"FewerAreTheNearestFirst", 2, {3, 1}},
    {"OneIsTheNearest", 1, {3}},
    {"None", 0, {}},
    {"NegativeIsNone", -1, {}},
};
struct BounceTest : EnemyQueriesTest, ::testing::WithParamInterface<BounceCase> {};

TEST_P(BounceTest, GetEnemiesBounceCount) {
    // Candidates at 3, 2 and 1 from the origin; one dying at 0.5; one beyond the radius.
    auto placed = Place({{3, 0}, {0, 2}, {9, 9}, {-1, 0}, {0.5f, 0}, {0, -1}});
    placed[4]->Die();
    // Index 5 is still the enemy at (0, -1), because Die left the entry before it in place. It
    // would tie with index 3 at distance 1.
    spawner->enemys.erase(spawner->enemys.begin() + 5);  // leaves a tie only where the case wants one
    std::vector<Enemy*> expected;
    for (int index : GetParam().expected) expected.push_back(placed[index]);
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesBounceCount(spawner->enemys, {0, 0}, GetParam().count, 3)), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BounceTest, ::testing::ValuesIn(kBounces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyQueriesTest, GetEnemiesBounceCountBreaksTiesByListOrder) {
    // Distances are 3, 1, 1 and 2, so a count of 2 takes the two at distance 1, the earlier listed
    // first.
    auto placed = Place({{3, 0}, {0, -1}, {1, 0}, {0, 2}});
    std::vector<Enemy*> expected{placed[1], placed[2]};
    EXPECT_EQ(Raw(GetEnemiesExtension::GetEnemiesBounceCount(spawner->enemys, {0, 0}, 2, 5)), expected);
}

}  // namespace
