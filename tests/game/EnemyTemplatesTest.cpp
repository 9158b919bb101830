/*
 * Spawns the enemies and the hit effect of the shipped game data from the pool and compares them
 * with their definitions. The fixture registers the templates and builds the pool, and the tests
 * then ask for objects by name. For an enemy that name is made from its id and also finds its
 * skeleton data, so the two must agree.
 */
#include <string>

#include <gtest/gtest.h>

#include "Scene/EnemyTemplates.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Enemy/EnemyController.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleEffect.h"
#include "support/GameSceneRun.h"
#include "support/TestRuntime.h"

using testing_support::ShippedData;
using testing_support::TestRuntime;

namespace {

struct EnemyTemplatesTest : ::testing::Test {
    TestRuntime t;
    const GameData& data = ShippedData();

    // Templates are registered first, because the pool is built from the same resources that they
    // are put into.
    EnemyTemplatesTest() {
        RegisterEnemyTemplates(t.runtime.resources(), data);
        CreateEnemyPool(t.runtime.pools(), t.runtime.resources(), data);
    }
};

TEST_F(EnemyTemplatesTest, EveryShippedEnemyComesFromThePoolWithItsStatsNamesAndSkeleton) {
    // Without this an empty data set would pass, as the loop below would check nothing.
    ASSERT_FALSE(data.enemies.empty());
    for (const auto& [id, definition] : data.enemies) {
        std::string name = "Enemy_" + std::to_string(id);
        auto* enemy = FactoryObject::Spawn<EnemyController>("PoopManager", name, nullptr);
        ASSERT_TRUE(enemy) << name;
        EXPECT_EQ(enemy->gameObject().name(), name);
        EXPECT_EQ(enemy->originalStats.health, definition.originalStats.health);
        EXPECT_EQ(enemy->originalStats.exp, definition.originalStats.exp);
        EXPECT_EQ(enemy->originalStats.speed, definition.originalStats.speed);
        EXPECT_EQ(enemy->animNameMove, definition.animNameMove);
        EXPECT_EQ(enemy->animNameDie, definition.animNameDie);
        EXPECT_EQ(enemy->eventAttack, definition.eventAttack);
        ASSERT_TRUE(enemy->animEnemy);
        engine::SkeletonAnimation* skeleton = enemy->animEnemy->skeletonAnimation();
        ASSERT_TRUE(skeleton && skeleton->valid());
        EXPECT_EQ(skeleton->skeletonData, data.skeletons.Find(name));
        EXPECT_EQ(&skeleton->gameObject(), &enemy->gameObject()) << "the skeleton turns with the enemy";
        ASSERT_TRUE(enemy->effectDisplayHolder);
        EXPECT_EQ(enemy->effectDisplayHolder->transform().parent(), &enemy->transform());
        // An enemy fresh from the pool must already be playing its idle animation on track 0.
        engine::TrackEntry* standing = skeleton->state().GetCurrent(0);
        ASSERT_TRUE(standing);
        EXPECT_EQ(standing->animation().name, definition.animNameIdle);
        // The attack event is one the skeleton raises.
        const engine::Animation* attack = skeleton->skeletonData->FindAnimation(definition.animNameAttack);
        ASSERT_TRUE(attack);
        bool raises = false;
        // An attack animation may carry several events; one with the defined name is enough.
        // Without a match the attack event the enemy is set to react to would not come from this
        // animation.
        for (const auto& e : attack->events) raises |= e.name == definition.eventAttack;
        EXPECT_TRUE(raises) << name;
    }
}

TEST_F(EnemyTemplatesTest, TheHitEffectIsAShortBurstFromThePool) {
    auto* fx = FactoryObject::Spawn<engine::ParticleEffect>("PoopManager", "Fx_Blood", nullptr);
    ASSERT_TRUE(fx);
    EXPECT_FALSE(fx->loop);
    EXPECT_TRUE(fx->IsAlive());
    // Steps slightly past the lifetime, so that frame rounding cannot leave the effect alive at
    // the check.
    t.StepSeconds(fx->startLifetime + 0.05f);
    EXPECT_FALSE(fx->IsAlive());
}

}  // namespace
