/*
 * Fires electric bolts at placed enemies and checks whom they hit, in what order, and whom they
 * stun. A bolt flies to its target, hits it, then jumps to the nearest living enemy in reach that
 * is not yet in its chain, until the jumps or the candidates run out. Hero level decides about the
 * stun, while stat level scales jumps and reach. The fixture steps the field frame by frame, and
 * the bolt's hitEnemies list is the record the chain checks read.
 */
#include <algorithm>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Projectile/ElectricProjectile.h"
#include "support/HeroShotField.h"
#include "support/ScriptedRandom.h"

using Moorland::StatusEffectType;
using testing_support::HeroShotField;
using testing_support::ScriptedRandom;
using testing_support::ShotField;
using testing_support::TestHero;

namespace {

constexpr const char* kBolt = "Projectiles/ElectricBolt";
// Bounds the waiting loops so that a bolt that never ends fails the test instead of hanging it; at
// 64 frames a second this is a little over 9 s.
constexpr int kMaxFrames = 600;

struct ElectricTest : ::testing::Test {
    HeroShotField s;

    // Fires from a hero at (6, 0) at the first enemy and steps until the bolt has ended.
    ElectricProjectile* Chain(const std::vector<EnemyController*>& enemies, int level = 1, int statLevel = 1,
                              int bounceCountBase = 2, float radius = 2.5f) {
        TestHero* hero = s.Hero({6, 0}, level, statLevel);
        auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
        // Set after firing but before the first step, so the bolt uses these values in place of
        // its prefab's.
        bolt->bounceCountBase = bounceCountBase;
        bolt->radius = radius;
        RunOut(*bolt);
        return bolt;
    }
    void RunOut(ElectricProjectile& bolt) {
        for (int frame = 0; bolt.isActive && frame < kMaxFrames; ++frame) s.Step();
        // The assertion leaves only this helper; after a failure the calling test still goes on to
        // its own checks.
        ASSERT_FALSE(bolt.isActive);
    }
    std::vector<EnemyController*> PlaceAll(const std::vector<glm::vec2>& at) {
        std::vector<EnemyController*> placed;
        // Enemies are listed in the order they are placed, which decides between candidates at
        // equal distance.
        for (glm::vec2 point : at) placed.push_back(s.Place(point));
        return placed;
    }
    // The chain as indices into enemies.
    static std::vector<int> Order(const ElectricProjectile& bolt, const std::vector<EnemyController*>& enemies) {
        // Walks the hits in order, so an enemy hit twice would appear twice and break the
        // comparison. A hit that matches none of the given enemies is left out.
        std::vector<int> order;
        for (const auto& hit : bolt.hitEnemies)
            for (size_t i = 0; i < enemies.size(); ++i)
                if (hit.Get() == enemies[i]) order.push_back(static_cast<int>(i));
        return order;
    }
    static bool Stunned(const Enemy& enemy) { return enemy.GetStatusEffect(StatusEffectType::STUNNING) != nullptr; }
};

struct ChainCase {
    std::string name;
    // The base is multiplied by the stat level: 2 at stat level 1 gives two jumps and three
    // enemies hit, and at stat level 2 four jumps and five enemies.
    int bounceCountBase;
    int statLevel;
    float radius;
    std::vector<glm::vec2> enemies;  // the first is the target
    std::vector<int> chain;

    // GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes.
    friend void PrintTo(const ChainCase& c, std::ostream* os) { *os << c.name; }
};

// Five enemies a unit apart.
const std::vector<glm::vec2> kRow = {{10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}};

struct ElectricChainTest : ElectricTest, ::testing::WithParamInterface<ChainCase> {};

}  // namespace

TEST_P(ElectricChainTest, HitsItsChainOnceEachInOrderAndEndsWithItsImpact) {
    const ChainCase& c = GetParam();
    std::vector<EnemyController*> enemies = PlaceAll(c.enemies);
    ElectricProjectile* bolt = Chain(enemies, 1, c.statLevel, c.bounceCountBase, c.radius);

    EXPECT_EQ(Order(*bolt, enemies), c.chain);
    // The first hit is no bounce, so a chain of three counts two.
    EXPECT_EQ(bolt->bounceCount, static_cast<int>(c.chain.size()) - 1);
    for (size_t i = 0; i < enemies.size(); ++i) {
        bool inChain = std::find(c.chain.begin(), c.chain.end(), static_cast<int>(i)) != c.chain.end();
        // One hit takes 7, so the exact amount also shows that nobody in the chain was hit twice.
        EXPECT_EQ(ShotField::DamageTaken(*enemies[i]), inChain ? 7 : 0) << "enemy " << i;
    }
    EXPECT_TRUE(bolt->impact->activeSelf());
    EXPECT_FALSE(bolt->display->activeSelf());
    // The 2 s count from the frame of the last hit.
    s.Step(2 * 64 - 2);
    // 126 frames have passed since the chain ended and the next one returns the bolt: with the
    // frame of the last hit that makes 128, or 2 s at 64 frames a second.
    EXPECT_FALSE(s.InPool(*bolt));
    s.Step();
    EXPECT_TRUE(s.InPool(*bolt));
}

// In the reach rows, 1.5 at stat level 2 becomes 3, which covers the gaps of 2.9 and 2.6; at stat
// level 1 the first gap is already too wide. The limit itself is excluded, so a distance of 2 with
// a radius of 2 ends the chain. In the nearest row, the enemy 1.5 away goes before the one 2 away,
// though it is listed later. The last row has three jumps to spend but ends after one, because no
// unhit enemy is left.
INSTANTIATE_TEST_SUITE_P(
    Chains, ElectricChainTest,
    ::testing::Values(
        ChainCase{"TwoJumpsAtStatLevel1HitThreeEnemies", 2, 1, 2.5f, kRow, {0, 1, 2}},
        ChainCase{"StatLevel2DoublesTheJumps", 2, 2, 2.5f, kRow, {0, 1, 2, 3, 4}},
        ChainCase{"StatLevel2DoublesTheReach", 1, 2, 1.5f, {{10, 0}, {12.9f, 0}, {15.5f, 0}}, {0, 1, 2}},
        ChainCase{"AtStatLevel1TheSameGapsAreOutOfReach", 1, 1, 1.5f, {{10, 0}, {12.9f, 0}, {15.5f, 0}}, {0}},
        ChainCase{"AnEnemyExactlyAtTheReachIsNotJumpedTo", 2, 1, 2, {{10, 0}, {12, 0}}, {0}},
        ChainCase{"JumpsToTheNearestNotTheFirstListed", 2, 1, 2.5f, {{10, 0}, {12, 0}, {11.5f, 0}}, {0, 2, 1}},
        ChainCase{"OfEqualDistancesTheEarlierListed", 2, 1, 2.5f, {{10, 0}, {11, 1}, {11, -1}}, {0, 1, 2}},
        ChainCase{"NeverJumpsBackIntoItsChain", 3, 1, 2.5f, {{10, 0}, {11, 0}}, {0, 1}}),
    [](const ::testing::TestParamInfo<ChainCase>& info) { return info.param.name; });

TEST_F(ElectricTest, SkipsDyingEnemiesWhenItJumps) {
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}, {12, 0}});
    // The third enemy is 2 from the first, within the reach of 2.5, so the bolt can pass over the
    // dying one.
    ShotField::Kill(*enemies[1]);
    ElectricProjectile* bolt = Chain(enemies);
    EXPECT_EQ(Order(*bolt, enemies), (std::vector<int>{0, 2}));
}

struct StunCase {
    std::string name;
    int level;
    int stunRate;
    std::deque<int> draws;  // each hit draws the enemy's critical roll, then the stun roll if any
    std::vector<bool> stunned;
    // Three hits make three critical rolls. Only a rate between 0 and 100 adds a stun roll to
    // each, which makes six.
    int drawsMade;

    friend void PrintTo(const StunCase& c, std::ostream* os) { *os << c.name; }
};

struct ElectricStunTest : ElectricTest, ::testing::WithParamInterface<StunCase> {};

TEST_P(ElectricStunTest, StunsEnemiesOfTheChainOnlyAtHeroLevel3OnItsRoll) {
    const StunCase& c = GetParam();
    // Installed before anything is placed or fired, so a draw made during setup would also show up
    // in the count.
    ScriptedRandom& random = ScriptedRandom::Install(s.t().runtime.random(), c.draws);
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}, {12, 0}});
    TestHero* hero = s.Hero({6, 0}, c.level);
    auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
    // Only the stun rate is replaced; the jumps and reach come from the prefab and must be enough
    // for three enemies a unit apart.
    bolt->stunRate = c.stunRate;
    RunOut(*bolt);

    for (size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(Stunned(*enemies[i]), c.stunned[i]) << "enemy " << i;
    EXPECT_EQ(static_cast<int>(random.made.size()), c.drawsMade);
}

// In the last row the draws pair up by enemy: 0 and 49 stun the first, 0 and 50 spare the second,
// 0 and 0 stun the third. The roll must be below the rate, so 50 misses.
INSTANTIATE_TEST_SUITE_P(
    Stuns, ElectricStunTest,
    ::testing::Values(StunCase{"Level3AtRate100StunsEveryoneWithoutARoll", 3, 100, {}, {true, true, true}, 3},
                      StunCase{"Level2NeverStuns", 2, 100, {}, {false, false, false}, 3},
                      StunCase{"Level1NeverStuns", 1, 100, {}, {false, false, false}, 3},
                      StunCase{"Level3AtRate0NeverStuns", 3, 0, {}, {false, false, false}, 3},
                      StunCase{"Level3AtRate50StunsOnDrawsBelow50", 3, 50, {0, 49, 0, 50, 0, 0}, {true, false, true},
                               6}),
    [](const ::testing::TestParamInfo<StunCase>& info) { return info.param.name; });

TEST_F(ElectricTest, AKillingHitNeverStuns) {
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}});
    // Less than the 7 a hit takes, so the first hit kills.
    enemies[0]->runtimeStats.health = 5;
    TestHero* hero = s.Hero({6, 0}, 3);
    auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
    RunOut(*bolt);
    EXPECT_EQ(enemies[0]->enemyStatus(), EnemyStatus::Die);
    EXPECT_TRUE(enemies[0]->activeStatusEffects.empty());
    // The single effect in the scene is the second enemy's, so none was created for the dead one
    // and then dropped.
    EXPECT_EQ(s.t().scene().FindAll<Moorland::StatusEffect>().size(), 1u);
    EXPECT_TRUE(Stunned(*enemies[1]));
}

// The body of a target that died in flight is still hit on arrival, unstunned; the bolt then jumps on.
TEST_F(ElectricTest, AKilledTargetStillTakesTheHitWithoutAStunAndTheBoltJumpsOn) {
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}});
    TestHero* hero = s.Hero({6, 0}, 3);
    auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
    s.Step(3);
    ShotField::Kill(*enemies[0]);
    // Counted after the kill, so the two further hits are the bolt's own: one on the body, one on
    // the neighbour.
    int hits = s.Hits();
    RunOut(*bolt);
    EXPECT_EQ(s.Hits(), hits + 2);
    EXPECT_FALSE(Stunned(*enemies[0]));
    EXPECT_EQ(Order(*bolt, enemies), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Stunned(*enemies[1]));
}

// The body goes back to its pool 3 s after the death, during a pause; the bolt then flies on to
// where it lay and jumps from there rather than hanging in the air.
TEST_F(ElectricTest, ABoltWhoseTargetsBodyWentBackToItsPoolJumpsOnFromWhereTheBodyLay) {
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}});
    TestHero* hero = s.Hero({6, 0});
    auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
    s.Step(3);
    ShotField::Kill(*enemies[0]);
    s.Pause();
    s.StepSeconds(3.5f);
    // 3.5 s of pause outlast the 3 s a body stays, so the bolt has lost its target while still in
    // the air.
    ASSERT_FALSE(bolt->currentTarget);
    s.Resume();
    RunOut(*bolt);
    EXPECT_EQ(ShotField::DamageTaken(*enemies[1]), 7);
    // The bolt ends at the second enemy's place, so it went on from the empty spot at x = 10.
    EXPECT_NEAR(bolt->transform().position().x, 11, 1e-4f);
}

TEST_F(ElectricTest, ABoltWhoseHeroIsGoneGoesToThePoolAtOnceAndHitsNoMore) {
    std::vector<EnemyController*> enemies = PlaceAll({{10, 0}, {11, 0}});
    TestHero* hero = s.Hero({6, 0});
    auto* bolt = s.Fire<ElectricProjectile>(kBolt, *hero, enemies.front());
    // Stops at the frame of the first hit, with the jump to the second enemy still ahead; the
    // assertion below makes sure that the chain has not ended yet.
    for (int frame = 0; ShotField::DamageTaken(*enemies[0]) == 0 && frame < kMaxFrames; ++frame) s.Step();
    ASSERT_TRUE(bolt->isActive);
    s.Remove(*hero);
    s.Step();
    // A bolt that loses its hero skips the 2 s its impact is normally shown.
    EXPECT_TRUE(s.InPool(*bolt));
    s.StepSeconds(1);
    EXPECT_EQ(ShotField::DamageTaken(*enemies[1]), 0);
}
