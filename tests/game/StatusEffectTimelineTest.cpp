// Each effect on the test enemy (health 100, speed 1, no armour) over the frames of 1/64 s:
// its ticks, its hold on the enemy's walk and animation, its end, a second application and the
// enemy's death during it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/StatusEffect/BleedingEffect.h"
#include "Scripts/StatusEffect/CurseEffect.h"
#include "support/EffectField.h"

using namespace testing_support;
using Moorland::StatusEffectType;

namespace {

// The state expected at one moment of an effect's course. Health is compared exactly, so a tick
// that comes a frame early or late shows up at the checkpoints on either side of it.
struct Checkpoint {
    int frame;  // frames after the application
    int health;
    bool listed;
    // The walking speed, 1 when nothing holds the enemy, 0.7 under frostbite and 0 while stunned
    // or knocked up.
    float speed;
    // The rate of the animation, kept apart from speed because the two can differ: a knock-up has
    // speed 0 and time scale 1.
    float timeScale;
};

// One effect with its default data and the moments at which it is looked at.
struct TimelineCase {
    std::string name;
    StatusEffectType type;
    // Frames count from the application and must not decrease, because the test steps by the
    // difference between neighbours.
    std::vector<Checkpoint> checkpoints;
};

struct StatusEffectTimelineTest : ::testing::TestWithParam<TimelineCase> {};

// Applies the effect once to a fresh field and walks through the checkpoints in order. Pairs such
// as 31 and 32 pin a change to a single frame: burning still shows 100 at 31 and 88 at 32.
TEST_P(StatusEffectTimelineTest, RunsItsCourse) {
    EffectField f;
    auto data = DefaultData(GetParam().type);
    // Without an applied effect the checkpoints mean nothing, so the test stops here instead of
    // reporting each of them.
    ASSERT_NE(f.Apply(*data), nullptr);
    int frame = 0;
    for (const Checkpoint& c : GetParam().checkpoints) {
        // Turns absolute frames into steps: checkpoints 0, 31, 32 step 0, 31 and 1 frames. A
        // checkpoint at 0 thus sees the state straight after Apply, before an update has run.
        f.t.Step(c.frame - frame);
        frame = c.frame;
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_EQ(f.enemy->runtimeStats.health, c.health);
        // Listed gives a number, so comparing it with 1 also catches the same effect being listed
        // twice.
        EXPECT_EQ(f.Listed(GetParam().type), c.listed ? 1 : 0);
        EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, c.speed);
        EXPECT_FLOAT_EQ(f.TimeScale(), c.timeScale);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, StatusEffectTimelineTest,
    ::testing::Values(
        // 2 % of 100 + 10 every 0.5 s; the third tick comes in the update in which 1.5 s run out.
        TimelineCase{"Burning", StatusEffectType::BURNING,
                     {{0, 100, true, 1, 1}, {31, 100, true, 1, 1}, {32, 88, true, 1, 1}, {64, 76, true, 1, 1},
                      {95, 76, true, 1, 1}, {96, 64, false, 1, 1}, {200, 64, false, 1, 1}}},
        // 5 each time the 0.3 s wait drops below 0 (every 20 frames); the end at 3 s comes first.
        TimelineCase{"Bleeding", StatusEffectType::BLEEDING,
                     {{19, 100, true, 1, 1}, {20, 95, true, 1, 1}, {180, 55, true, 1, 1}, {191, 55, true, 1, 1},
                      {192, 55, false, 1, 1}, {300, 55, false, 1, 1}}},
        // 3 just after 0.5, 1.5 and 2.5 s; it ends once its 3 s are below 0.
        TimelineCase{"Poison", StatusEffectType::POISON,
                     {{32, 100, true, 1, 1}, {33, 97, true, 1, 1}, {98, 94, true, 1, 1}, {163, 91, true, 1, 1},
                      {192, 91, true, 1, 1}, {193, 91, false, 1, 1}, {300, 91, false, 1, 1}}},
        TimelineCase{"Frostbite", StatusEffectType::FROSTBITE,
                     {{0, 100, true, 0.7f, 0.7f}, {63, 100, true, 0.7f, 0.7f}, {64, 100, false, 1, 1}}},
        TimelineCase{"Stunning", StatusEffectType::STUNNING,
                     {{0, 100, true, 0, 0}, {191, 100, true, 0, 0}, {192, 100, false, 1, 1}}},
        // The walk is held, the animation runs on; 0.15 s is ten frames.
        TimelineCase{"KnockUp", StatusEffectType::KNOCKUP,
                     {{0, 100, true, 0, 1}, {9, 100, true, 0, 1}, {10, 100, false, 1, 1}}},
        TimelineCase{"Electrocute", StatusEffectType::ELECTROCUTE,
                     {{0, 100, true, 1, 1}, {64, 100, true, 1, 1}, {65, 100, false, 1, 1}}},
        TimelineCase{"Curse", StatusEffectType::CURSE, {{0, 100, true, 1, 1}, {640, 100, true, 1, 1}}}),
    [](const auto& info) { return info.param.name; });

// A second application during the first one's course. Curse has no case here, since each case
// needs a last listed frame and the timeline above still lists the curse at 640.
struct RestartCase {
    std::string name;
    StatusEffectType type;
    // Must lie before the effect's own end, so that the second application meets a running effect.
    int restartFrame;
    // Counted from the first application, not from the restart; one frame later the effect must be
    // gone.
    int lastListedFrame;
    int health;  // at the end
};

struct StatusEffectRestartTest : ::testing::TestWithParam<RestartCase> {};

// Applies the same data twice and checks the exact frame of the end. An effect that restarts ends
// later than in the timeline above, one that ignores the second application ends at the same frame
// as there.
TEST_P(StatusEffectRestartTest, ASecondApplicationRestartsOrChangesNothingAndNeverAddsASecondEffect) {
    EffectField f;
    auto data = DefaultData(GetParam().type);
    Moorland::StatusEffect* first = f.Apply(*data);
    f.t.Step(GetParam().restartFrame);
    // The same pointer must come back: the running effect is kept, neither replaced nor joined by
    // a new one.
    EXPECT_EQ(f.Apply(*data), first);
    EXPECT_EQ(f.Listed(GetParam().type), 1);
    f.t.Step(GetParam().lastListedFrame - GetParam().restartFrame);
    EXPECT_EQ(f.Listed(GetParam().type), 1);
    f.t.Step();
    EXPECT_EQ(f.Listed(GetParam().type), 0);
    EXPECT_EQ(f.enemy->runtimeStats.health, GetParam().health);
}

// Frostbite restarted at 32 runs its 64 frames anew and is last listed at 32 + 64 - 1 = 95;
// knock-up gives 5 + 10 - 1 = 14. Burning, bleeding and electrocution keep their first end:
// burning applied again at 40 is still last listed at 95, with its three ticks of 12 leaving 64.
INSTANTIATE_TEST_SUITE_P(
    Effects, StatusEffectRestartTest,
    ::testing::Values(
        // Restarted at 2 s, the poison lasts until 5 s on its old rhythm: five ticks.
        RestartCase{"Poison", StatusEffectType::POISON, 128, 320, 85},
        RestartCase{"Frostbite", StatusEffectType::FROSTBITE, 32, 95, 100},
        RestartCase{"Stunning", StatusEffectType::STUNNING, 128, 319, 100},
        RestartCase{"KnockUp", StatusEffectType::KNOCKUP, 5, 14, 100},
        RestartCase{"Burning", StatusEffectType::BURNING, 40, 95, 64},
        RestartCase{"Bleeding", StatusEffectType::BLEEDING, 100, 191, 55},
        RestartCase{"Electrocute", StatusEffectType::ELECTROCUTE, 32, 64, 100}),
    [](const auto& info) { return info.param.name; });

struct DeathCase {
    std::string name;
    StatusEffectType type;
};

struct StatusEffectDeathTest : ::testing::TestWithParam<DeathCase> {};

// Kills the enemy by ordinary damage while the effect runs, then checks that the effect completes
// once, releases the animation and cannot be applied again.
TEST_P(StatusEffectDeathTest, TheEnemysDeathEndsTheEffectAndNothingIsAppliedToTheDead) {
    EffectField f;
    auto data = DefaultData(GetParam().type);
    // A handle rather than a plain pointer, because the effect is destroyed during the test and
    // the handle can still be asked about it afterwards.
    engine::Handle<Moorland::StatusEffect> effect(f.Apply(*data));
    int completions = 0;
    effect->OnComplete.Add([&] { ++completions; });
    // Five frames are fewer than the ten of a knock-up, the shortest effect, so each effect is
    // still running when the enemy dies.
    f.t.Step(5);
    DamageInfo kill;
    kill.damage = 1000;
    f.enemy->TakeDamage(kill);
    // Checked without a step in between: the completion has to happen inside TakeDamage, not in a
    // later update.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(f.enemy->activeStatusEffects.empty());
    EXPECT_FLOAT_EQ(f.TimeScale(), 1) << "the death animation plays";
    // 100 frames are about 1.56 s, longer than the second within which a finished effect is
    // removed. The completion count is read again to show that the removal does not report a
    // second end.
    f.t.Step(100);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(effect) << "finished effects go within a second";

    EXPECT_EQ(f.Apply(*data), nullptr);
    EXPECT_TRUE(f.enemy->effectDisplayHolder->transform().children().empty());
}

INSTANTIATE_TEST_SUITE_P(Effects, StatusEffectDeathTest,
                         ::testing::Values(DeathCase{"Burning", StatusEffectType::BURNING},
                                           DeathCase{"Bleeding", StatusEffectType::BLEEDING},
                                           DeathCase{"Poison", StatusEffectType::POISON},
                                           DeathCase{"Frostbite", StatusEffectType::FROSTBITE},
                                           DeathCase{"Stunning", StatusEffectType::STUNNING},
                                           DeathCase{"KnockUp", StatusEffectType::KNOCKUP},
                                           DeathCase{"Electrocute", StatusEffectType::ELECTROCUTE},
                                           DeathCase{"Curse", StatusEffectType::CURSE}),
                         [](const auto& info) { return info.param.name; });

// Burning takes 12 per tick, as the maximum stays 100 when only the current health is lowered. The
// tick at frame 32 leaves 8 and the one at 64 would leave -4, so health must stop at 0.
TEST(StatusEffectTicks, ATickThatKillsEndsTheEffectWithItsEnemy) {
    EffectField f;
    f.enemy->runtimeStats.health = 20;
    f.Apply(*DefaultData(StatusEffectType::BURNING));
    f.t.Step(64);
    EXPECT_EQ(f.enemy->enemyStatus(), EnemyStatus::Die);
    EXPECT_EQ(f.enemy->runtimeStats.health, 0);
    EXPECT_TRUE(f.enemy->activeStatusEffects.empty());
}

// 2 % of 250 is 5, plus 10 makes 15, and 60 - 15 = 45. A share of the current 60 would come to
// about 1 and leave 49.
TEST(StatusEffectTicks, BurnDamageFollowsTheMaximumHealthNotTheCurrentOne) {
    EffectField f;
    f.enemy->originalStats.health = 250;
    f.enemy->runtimeStats.health = 60;
    f.Apply(*DefaultData(StatusEffectType::BURNING));
    f.t.Step(32);
    EXPECT_EQ(f.enemy->runtimeStats.health, 45);
}

// Four points show the curse's mark but do no harm; the fifth kills in the next update. The points
// are set directly, so the test needs no hits on the enemy.
TEST(StatusEffectTicks, ACurseAtItsPointsHitsTheWholeHealthAndEnds) {
    EffectField f;
    auto* curse = static_cast<Moorland::CurseEffect*>(f.Apply(*DefaultData(StatusEffectType::CURSE)));
    curse->cursePointAdd = 4;
    f.t.Step();
    EXPECT_TRUE(curse->curseEff->activeSelf());
    EXPECT_EQ(f.enemy->runtimeStats.health, 100);
    curse->cursePointAdd = 5;
    f.t.Step();
    EXPECT_EQ(f.enemy->enemyStatus(), EnemyStatus::Die);
    EXPECT_TRUE(f.enemy->activeStatusEffects.empty());
}

// Calls the hit by hand, with no frame between the calls. The first takes 2 of 100 and ends the
// bleed, so the second must change nothing, although the object can still be called.
TEST(StatusEffectTicks, ABleedCutShortHitsAShareOfMaximumHealthOnce) {
    EffectField f;
    auto* bleed = static_cast<Moorland::BleedingEffect*>(f.Apply(*DefaultData(StatusEffectType::BLEEDING)));
    bleed->BleedingTarget();
    bleed->BleedingTarget();
    EXPECT_EQ(f.enemy->runtimeStats.health, 98);
    EXPECT_EQ(f.Listed(StatusEffectType::BLEEDING), 0);
    // Forty frames would hold two regular ticks, at 20 and 40, if the bleed were still running.
    f.t.Step(40);
    EXPECT_EQ(f.enemy->runtimeStats.health, 98) << "a finished bleed ticks no more";
}

}  // namespace
