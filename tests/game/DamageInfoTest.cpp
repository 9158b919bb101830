/*
 * Checks how a DamageInfo is filled from a character's stats and how it reports hits. A scripted
 * random source supplies the draws, so the outcome of a critical roll is known beforehand;
 * DamageCalculation stores the damage and its type in the record and also returns the damage. The
 * remaining tests cover a record's initial state and the onHitSuccess subscribers that OnHit
 * notifies.
 */
#include <gtest/gtest.h>

#include "Scripts/Character/DamageInfo.h"
#include "support/ScriptedRandom.h"
#include "support/TestRuntime.h"

using testing_support::ScriptedRandom;
using testing_support::TestRuntime;

namespace {

// critRate is a chance in percent and critDamage a multiplier in percent, so 150 means one and a
// half times the damage.
CharacterStats Stats(int damage, int critRate, int critDamage) {
    CharacterStats stats;
    stats.damage = damage;
    stats.critRate = critRate;
    stats.critDamage = critDamage;
    return stats;
}

}  // namespace

TEST(DamageCalculation, CopiesTheDamageAndRollsTheCriticalHitOnce) {
    struct Case {
        int damage, critRate, critDamage, draw;
        int expected;
        DamageType type;
    };
    // A hit is critical when the draw is below the rate, and the result is then damage *
    // critDamage / 100 with the fraction dropped. Draw 29 against rate 30 gives 10 * 150 / 100 =
    // 15, while draw 30 leaves 10. Rates above 100 act like 100, and negative ones like 0.
    const Case cases[] = {
        {10, 30, 150, 29, 15, DamageType::CRITICAL},  // the highest draw below the rate
        {10, 30, 150, 30, 10, DamageType::NORMAL},
        {10, 30, 150, 0, 15, DamageType::CRITICAL},
        {7, 100, 125, 99, 8, DamageType::CRITICAL},   // 8.75 truncated
        {10, 100, 0, 50, 0, DamageType::CRITICAL},    // a critical hit with no critical damage
        {10, 1000, 150, 99, 15, DamageType::CRITICAL},
        {10, 0, 150, 0, 10, DamageType::NORMAL},      // a rate of 0 never succeeds, not even on 0
        {10, -5, 150, 0, 10, DamageType::NORMAL},
        {-7, 100, 150, 0, -10, DamageType::CRITICAL},  // truncation toward zero: -10.5 gives -10
        {3, 50, 133, 10, 3, DamageType::CRITICAL},     // 3.99 truncated
    };
    for (const Case& c : cases) {
        // A new runtime for each case gives the scripted source a clean record of requests, so the
        // count of one below belongs to this case alone.
        TestRuntime t;
        ScriptedRandom& random = ScriptedRandom::Install(t.runtime.random(), {c.draw});
        DamageInfo info;
        int returned = info.DamageCalculation(Stats(c.damage, c.critRate, c.critDamage));
        SCOPED_TRACE(testing::Message() << c.damage << " at " << c.critRate << "% x" << c.critDamage << ", draw " << c.draw);
        EXPECT_EQ(returned, c.expected);
        EXPECT_EQ(info.damage, c.expected);
        EXPECT_EQ(info.damageType, c.type);
        // The roll draws once from [0, 100) whatever the rate, so later rolls see the same sequence.
        ASSERT_EQ(random.made.size(), 1u);
        // These elements are read only after the size has been asserted, because indexing an empty
        // vector is undefined.
        EXPECT_EQ(random.made[0].minInclusive, 0);
        EXPECT_EQ(random.made[0].maxExclusive, 100);
    }
}

TEST(DamageCalculation, ARateOfThirtySucceedsOnThirtyOfTheHundredDraws) {
    TestRuntime t;
    int criticals = 0;
    // The draws 0 to 99 cover the whole range once, so exactly the 30 draws from 0 to 29 must come
    // out critical.
    for (int draw = 0; draw < 100; ++draw) {
        ScriptedRandom::Install(t.runtime.random(), {draw});
        DamageInfo info;
        info.DamageCalculation(Stats(10, 30, 150));
        // With 10 base damage a critical hit gives 15, so any value other than 10 shows that the
        // multiplier was applied, independently of the reported type.
        bool multiplied = info.damage != 10;
        EXPECT_EQ(info.damageType == DamageType::CRITICAL, multiplied) << draw;
        EXPECT_EQ(info.damageType == DamageType::CRITICAL, draw < 30) << draw;
        criticals += multiplied ? 1 : 0;
    }
    EXPECT_EQ(criticals, 30);
}

TEST(DamageCalculation, ResetsARecordThatWasCriticalBefore) {
    TestRuntime t;
    // At a rate of 50, draw 0 is critical and gives 20, then draw 99 is normal. The second call
    // must overwrite both the type and the damage.
    ScriptedRandom::Install(t.runtime.random(), {0, 99});
    DamageInfo info;
    info.DamageCalculation(Stats(10, 50, 200));
    ASSERT_EQ(info.damageType, DamageType::CRITICAL);
    info.DamageCalculation(Stats(10, 50, 200));
    EXPECT_EQ(info.damageType, DamageType::NORMAL);
    EXPECT_EQ(info.damage, 10);
}

// No runtime is created here, so the defaults have to come from the type itself.
TEST(DamageInfo, AFreshRecordIsAllZero) {
    DamageInfo info;
    EXPECT_EQ(info.damage, 0);
    EXPECT_EQ(info.damageType, DamageType::NORMAL);
    EXPECT_EQ(info.hitDirection, 0);
    EXPECT_FALSE(info.isKnockBack);
    EXPECT_EQ(info.stunForce, glm::vec2(0.0f));
    EXPECT_EQ(info.stunTime, 0.0f);
    EXPECT_EQ(info.idSender, 0);
    EXPECT_EQ(info.characterType, CharacterType::Mob);
    EXPECT_EQ(info.impactSound, nullptr);
    EXPECT_FALSE(info.owner);
    EXPECT_FALSE(info.onHitSuccess.HasSubscribers());
    EXPECT_TRUE(info.listEffect.empty());
    EXPECT_EQ(info.facing, 0.0f);
}

TEST(DamageInfo, ACopyKeepsTheSubscribersItHadAndGoesItsOwnWayAfter) {
    std::vector<std::string> told;
    DamageInfo original;
    original.onHitSuccess.Add([&](bool status) { told.push_back(status ? "first:hit" : "first:miss"); });
    // Copying duplicates the subscriber list and does not share it. The handler added to the copy
    // afterwards stays unknown to the original, while the copy tells both handlers in the order
    // they were added.
    DamageInfo copy = original;
    copy.onHitSuccess.Add([&](bool status) { told.push_back(status ? "second:hit" : "second:miss"); });

    original.OnHit(true);
    copy.OnHit(false);
    EXPECT_EQ(told, (std::vector<std::string>{"first:hit", "first:miss", "second:miss"}));
}

TEST(DamageInfo, AnUnsubscribedHandlerIsNotTold) {
    int calls = 0;
    DamageInfo info;
    // The token returned by Add identifies the subscription and is what Remove needs later.
    engine::EventToken token = info.onHitSuccess.Add([&](bool) { ++calls; });
    info.onHitSuccess.Remove(token);
    info.OnHit(true);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(info.onHitSuccess.HasSubscribers());
}
