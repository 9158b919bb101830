// Effects together on one enemy, with the pause and the pool: the enemy's walk and animation
// follow from what it has now, whatever the order in which effects started and ended.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/StatusEffect/FrostbiteEffect.h"
#include "support/CharacterStandIn.h"
#include "support/EffectField.h"
#include "support/GameSceneRun.h"

using namespace testing_support;
using Moorland::StatusEffectType;

namespace {

// The speed and time scale are checked on every step, while the type is ignored when nothing is
// applied. Frames must not decrease within a case, because the test steps by the difference.
struct Step {
    int frame;                  // frames from the start
    StatusEffectType applies;   // applied on that frame, when apply is set
    bool apply;
    float speed;                // after the frame
    float timeScale;
};

struct InterplayCase {
    std::string name;
    std::vector<Step> steps;
};

struct StatusEffectInterplayTest : ::testing::TestWithParam<InterplayCase> {};

constexpr auto Stun = StatusEffectType::STUNNING;
constexpr auto Frost = StatusEffectType::FROSTBITE;
constexpr auto Knock = StatusEffectType::KNOCKUP;

// Each step advances to its frame, applies its effect if it has one and checks at once, so a new
// effect has to show before another frame passes.
TEST_P(StatusEffectInterplayTest, TheEnemyMovesAsTheEffectsItHasNowAsk) {
    EffectField f;
    // Keeps the data of each applied effect alive to the end of the case. The pointers keep every
    // object at its address while the vector grows.
    std::vector<std::unique_ptr<Moorland::StatusEffectData>> data;
    int frame = 0;
    for (const Step& s : GetParam().steps) {
        f.t.Step(s.frame - frame);
        frame = s.frame;
        if (s.apply) {
            data.push_back(DefaultData(s.applies));
            f.Apply(*data.back());
        }
        SCOPED_TRACE("frame " + std::to_string(frame));
        EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, s.speed);
        EXPECT_FLOAT_EQ(f.TimeScale(), s.timeScale);
    }
}

// At 64 frames a second a stun lasts 192 frames, a frost 64 and a push 10. A stun stops both walk
// and animation, a frost slows both to 0.7, and a push holds only the walk. So a stun applied at
// 16 ends at 208, long after a frost from 0 ended at 64. In the last case the new stun from 200
// must hold until 392, although the first one ended at 192.
INSTANTIATE_TEST_SUITE_P(
    Orders, StatusEffectInterplayTest,
    ::testing::Values(
        // The frost ends during the stun: the enemy stays stopped until the stun ends.
        InterplayCase{"FrostEndsDuringStun",
                      {{0, Frost, true, 0.7f, 0.7f}, {16, Stun, true, 0, 0}, {64, Frost, false, 0, 0},
                       {207, Frost, false, 0, 0}, {208, Frost, false, 1, 1}}},
        // The stun ends during the frost: the slow comes back, not the full speed.
        InterplayCase{"StunEndsDuringFrost",
                      {{0, Stun, true, 0, 0}, {180, Frost, true, 0, 0}, {192, Frost, false, 0.7f, 0.7f},
                       {244, Frost, false, 1, 1}}},
        // A push during a stun gives nothing back when it ends; the stun's end frees the enemy.
        InterplayCase{"KnockUpDuringStun",
                      {{0, Stun, true, 0, 0}, {16, Knock, true, 0, 0}, {26, Knock, false, 0, 0},
                       {192, Knock, false, 1, 1}}},
        // A stun that ends during a push leaves the walk held until the push ends.
        InterplayCase{"StunEndsDuringKnockUp",
                      {{0, Stun, true, 0, 0}, {188, Knock, true, 0, 0}, {192, Knock, false, 0, 1},
                       {198, Knock, false, 1, 1}}},
        // A new stun within the second in which the finished one lingers is not undone by it.
        InterplayCase{"StunAgainWhileTheOldOneLingers",
                      {{0, Stun, true, 0, 0}, {192, Stun, false, 1, 1}, {200, Stun, true, 0, 0},
                       {300, Stun, false, 0, 0}, {391, Stun, false, 0, 0}, {392, Stun, false, 1, 1}}}),
    [](const auto& info) { return info.param.name; });

// The stun has 92 of its 192 frames left when the pause starts, so it must end on the 92nd frame
// after the resume. Poison takes 3 health every 65 frames: 100 falls to 94 by frame 98, and the
// tick at 163 gives 91.
TEST(StatusEffectPause, NoEffectAdvancesWhileThePauseHoldsAndTheResumeBringsBackItsHold) {
    EffectField f;
    auto stun = DefaultData(Stun);
    auto poison = DefaultData(StatusEffectType::POISON);
    f.Apply(*stun);
    f.Apply(*poison);
    f.t.Step(100);
    f.Pause();
    f.t.Step(640);
    EXPECT_EQ(f.enemy->runtimeStats.health, 94) << "ticks at 33 and 98 only";
    EXPECT_EQ(f.Listed(Stun), 1);
    f.Resume();
    // Checked before any frame is stepped: the resume itself must restore the stun's hold, not the
    // full speed.
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 0) << "still stunned";
    EXPECT_FLOAT_EQ(f.TimeScale(), 0);
    f.t.Step(91);
    EXPECT_EQ(f.Listed(Stun), 1);
    f.t.Step();
    EXPECT_EQ(f.Listed(Stun), 0);
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 1);
    EXPECT_EQ(f.enemy->runtimeStats.health, 91);
}

TEST(StatusEffectPause, AnEffectEndingWhileTheGameIsPausedLeavesTheEnemyFrozen) {
    EffectField f;
    auto frost = DefaultData(Frost);
    f.Apply(*frost);
    f.Pause();
    // Finished by hand, since effects do not advance during a pause. The pause must win over the
    // speed the ending frost would give back; the resume then gives 1, not the slowed 0.7.
    f.enemy->GetStatusEffect(Frost)->OnFinishEffect();
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 0);
    EXPECT_FLOAT_EQ(f.TimeScale(), 0);
    f.Resume();
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 1);
}

TEST(StatusEffectFrost, TintsTheSkeletonBlueUntilItEnds) {
    EffectField f;
    auto frost = DefaultData(Frost);
    f.Apply(*frost);
    engine::Color tint = f.enemy->animEnemy->skeletonAnimation()->tint;
    EXPECT_EQ(tint, Moorland::FrostbiteEffect::kTint);
    // The frost's full length, so the tint must be gone on the very frame it ends.
    f.t.Step(64);
    EXPECT_EQ(f.enemy->animEnemy->skeletonAnimation()->tint, engine::colors::White);
}

TEST(StatusEffectFrost, FreezeHoldsTheEnemyStillForThreeSeconds) {
    EffectField f;
    auto frost = DefaultData(Frost);
    // The cast relies on the frost template being a FrostbiteEffect.
    auto* effect = static_cast<Moorland::FrostbiteEffect*>(f.Apply(*frost));
    // Freezing turns the slow into a full stop and stretches the frost from 64 frames to 192,
    // which the steps below check on both sides of the last frame.
    effect->Freeze();
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 0);
    // The frozen effect hangs directly on the enemy, not under the holder where applied effects
    // are placed.
    EXPECT_EQ(&effect->transform().parent()->gameObject(), &f.enemy->gameObject());
    EXPECT_FLOAT_EQ(effect->frozenBreak->startDelay, 3.7f);
    f.t.Step(191);
    EXPECT_EQ(f.Listed(Frost), 1);
    f.t.Step();
    EXPECT_EQ(f.Listed(Frost), 0);
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 1);
}

TEST(StatusEffectPool, AnEnemyBackFromThePoolStartsWithoutTheEffectsOfItsLastLife) {
    EffectField f;
    auto frost = DefaultData(Frost);
    auto stun = DefaultData(Stun);
    auto burn = DefaultData(StatusEffectType::BURNING);
    f.Apply(*frost);
    f.Apply(*stun);
    f.Apply(*burn);
    // Remembered to prove the reuse: with a different object the checks below would pass on an
    // enemy that never had an effect.
    EnemyController* before = f.enemy;
    // Straight back to the pool, without dying.
    FactoryObject::Despawn(Enemy::kPoolName, &f.enemy->gameObject(), 0, f.PoolObject());
    f.t.Step();
    f.enemy = f.SpawnLeft(-60);
    ASSERT_EQ(f.enemy, before) << "the pool hands the same object back";
    EXPECT_TRUE(f.enemy->activeStatusEffects.empty());
    EXPECT_EQ(f.enemy->animEnemy->skeletonAnimation()->tint, engine::colors::White);
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 1);
    EXPECT_FLOAT_EQ(f.TimeScale(), 1);
    // Longer than the stun's 192 frames, so a leftover effect would have had time to tick or to
    // end and disturb the speed.
    f.t.Step(200);
    EXPECT_EQ(f.enemy->runtimeStats.health, 100) << "no old burn ticks";
    EXPECT_FLOAT_EQ(f.enemy->runtimeStats.speed, 1);
}

TEST(StatusEffectKnockUp, PushesAnAttackingEnemyAwayFromTheHeroAndBackToMoving) {
    EffectField f;
    auto* hero = f.t.scene().CreateGameObject("Hero")->AddComponent<CharacterStandIn>();
    hero->transform().SetPosition({1, 2, 0});
    EnemyController* attacker = f.SpawnLeft(-1.25f);
    // 130 frames are just over two seconds.
    f.t.Step(130);  // its first attack starts once 2 s have passed
    ASSERT_EQ(attacker->enemyStatus(), EnemyStatus::Attack);
    Moorland::KnockUpEffectData data;
    // The owner gives the direction: the hero at x = 1 is to the right of the enemy near -1.25, so
    // the push goes left.
    data.owner = hero;
    glm::vec3 start = attacker->transform().position();
    ASSERT_NE(Moorland::ApplyStatusEffect(*attacker, Knock, data, Moorland::EffectPlacement::Template), nullptr);
    EXPECT_EQ(attacker->enemyStatus(), EnemyStatus::Move);
    f.t.Step(10);
    glm::vec3 end = attacker->transform().position();
    // The push is 1.5 units in 0.15 s, or 10 units a second. It ends on a whole frame, so ten
    // frames of 1/64 s carry the enemy 1.5625 units, slightly more than 1.5.
    EXPECT_NEAR(end.x - start.x, -10 * 1.5f / 0.15f / 64, 1e-4) << "ten frames at 10 units a second";
    EXPECT_NEAR(end.y, start.y, 1e-5);
    EXPECT_EQ(end.z, start.z);
    EXPECT_FLOAT_EQ(attacker->runtimeStats.speed, 1);
}

TEST(StatusEffectApplication, PlacesTheEffectUnderTheHolderAboveTheEnemyOrWhereTheTemplateHasIt) {
    EffectField f;
    auto stun = DefaultData(Stun);
    auto knock = DefaultData(Knock);
    // A position away from the origin tells the two placements apart: one follows the enemy, half
    // a unit above it and at half size, the other stays at the world origin although it has the
    // same parent.
    f.enemy->transform().SetPosition({-60, 2, -0.98f});
    Moorland::StatusEffect* placed = f.Apply(*stun, Moorland::EffectPlacement::AboveEnemy);
    Moorland::StatusEffect* kept = f.Apply(*knock, Moorland::EffectPlacement::Template);
    EXPECT_EQ(placed->transform().parent(), &f.enemy->effectDisplayHolder->transform());
    EXPECT_EQ(kept->transform().parent(), &f.enemy->effectDisplayHolder->transform());
    EXPECT_EQ(placed->transform().position(), glm::vec3(-60, 2.5f, -0.98f));
    EXPECT_EQ(placed->transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
    EXPECT_EQ(kept->transform().position(), glm::vec3(0)) << "the template's own place, kept in the world";
    EXPECT_EQ(kept->transform().localScale(), glm::vec3(1));
}

TEST(StatusEffectApplication, ATypeWithoutATemplateMakesNothing) {
    EffectField f;
    LogCapture log;
    // Taking the template away must lead to a null result, a log line with the type's number and
    // no entry in the enemy's list.
    f.manager->curseEffect = nullptr;
    auto curse = DefaultData(StatusEffectType::CURSE);
    EXPECT_EQ(f.Apply(*curse), nullptr);
    EXPECT_TRUE(f.enemy->activeStatusEffects.empty());
    EXPECT_TRUE(log.Contains("No status effect template for type 5"));
}

TEST(StatusEffectManagerTemplates, TheGameSceneMakesEachTypeFromItsOwnTemplate) {
    GameSceneRun run;
    run.t.Step();
    Moorland::StatusEffectManager* manager = Moorland::StatusEffectManager::Instance();
    ASSERT_NE(manager, nullptr);
    // Runs over the numeric values up to KNOCKUP, so a type numbered after it would not be
    // covered.
    for (int type = 0; type <= static_cast<int>(StatusEffectType::KNOCKUP); ++type) {
        auto data = DefaultData(static_cast<StatusEffectType>(type));
        Moorland::StatusEffect* effect = manager->CreateEffect(*data);
        ASSERT_NE(effect, nullptr) << type;
        EXPECT_EQ(effect->statusName, data->effectType);
        // Creating an effect does not attach it; it gets its parent only when it is applied to an
        // enemy.
        EXPECT_EQ(effect->transform().parent(), nullptr);
    }
}

}  // namespace
