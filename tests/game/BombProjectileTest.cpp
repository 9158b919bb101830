/*
 * Throws fire, ice and poison bombs at placed enemies and checks flight, blast, split shots,
 * status effects and the return to the pool. ShotField supplies the scene, the enemies and the
 * stepping at 64 frames a second. Throw spawns a bomb from the pool and starts it, and
 * StepToLanding runs exactly the frames its flight takes. Damage, played sounds and pool
 * membership are then read back. Tests that loop over several cases kill their enemies after each
 * one, because enemies left standing would be hit by the next bomb.
 */
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scene/BombTemplates.h"
#include "Scene/StatusEffectTemplates.h"
#include "Scripts/Character/CharacterKinds.h"
#include "Scripts/Projectile/FireBombProjectile.h"
#include "Scripts/Projectile/IceBoom.h"
#include "Scripts/Projectile/MiniBomb.h"
#include "Scripts/Projectile/PoisonProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "Scripts/StatusEffect/FrostbiteEffect.h"
#include "Scripts/StatusEffect/PoisonEffect.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "support/ShotField.h"
#include "support/TestClips.h"

using Moorland::StatusEffectType;
using testing_support::ShotField;

namespace {

constexpr const char* kFireBomb = "Projectiles/FireBomb";
constexpr const char* kIceBomb = "Projectiles/IceBomb";
constexpr const char* kPoisonBomb = "Projectiles/PoisonBomb";

// The four split directions: right, up, left, down.
const std::vector<glm::vec2> kSplitDirections{{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

struct BombTest : ::testing::Test {
    ShotField s;

    BombTest() {
        // A clip under the explosion's name has to exist for its plays to be recorded and counted.
        // Its content does not matter, so it is silent.
        s.field.sounds.clips.push_back(testing_support::SilentClip(kExplosionClip, 0.3));
        // The templates go into the resources first, and the manager is then created with those
        // same resources.
        RegisterStatusEffectTemplates(s.t().runtime.resources());
        CreateStatusEffectManager(s.t().scene(), s.t().runtime.resources());
    }

    // The level is set before the throw, since a bomb's radius and splitting depend on its hero's
    // level.
    Character* Hero(int level) {
        auto* hero = s.t().scene().CreateGameObject("Bomber")->AddComponent<Character3>();
        hero->level = level;
        return hero;
    }
    // Thrown as a hero throws: taken from the pool at a point, then started; tune changes the
    // template's values before the start.
    template <class T>
    T* Throw(std::string_view path, glm::vec2 from, Enemy* target, Character* owner, int damage = 10,
             const std::function<void(T&)>& tune = {}) {
        // The quaternion is given as w, x, y, z, so this is the identity rotation.
        T* bomb = FactoryObject::Spawn<T>(FactoryObject::Projectile, s.Template(path), ShotField::AtDepth(from),
                                          glm::quat(1, 0, 0, 0));
        // Runs after the spawn, when the template's values are in place, and before Initialize, so
        // the flight starts with the tuned values.
        if (tune) tune(*bomb);
        DamageInfo record;
        record.damage = damage;
        bomb->Initialize(record, target, owner);
        return bomb;
    }
    // The frame in which a flight of that many seconds ends: the first at or past it.
    static int FramesOf(float seconds) { return static_cast<int>(std::ceil(seconds * 64)); }
    // Counts from the full lifetime, so it fits only a bomb that has just been thrown. A lifetime
    // of 0.5 seconds is 32 frames.
    void StepToLanding(const Projectile& bomb) { s.Step(FramesOf(bomb.lifeTime)); }

    // A running total for the whole test. To count the sounds of one bomb, take the difference.
    int Explosions() { return s.field.SoundsPlayed(kExplosionClip); }
    // Drops the depth, so positions compare by x and y alone.
    static glm::vec2 Plane(const engine::Component& c) { return glm::vec2(c.transform().position()); }
    static bool Shown(engine::GameObject* part) { return part && part->activeSelf(); }
    template <class T>
    std::vector<T*> InFlight() {
        return s.t().scene().FindAll<T>();
    }
    // Counts entries and does not just look for one, so an effect put on twice shows up as 2.
    // Empty handles in the list are skipped.
    static int Listed(const Enemy& enemy, StatusEffectType type) {
        int count = 0;
        for (const auto& effect : enemy.activeStatusEffects)
            if (effect && effect->statusName == type) ++count;
        return count;
    }
};

}  // namespace

// ---- flight and landing ----

TEST_F(BombTest, ABombLandsOnceWhereItsTargetStoodHitsWhoeverIsThereAndReturnsHalfASecondLater) {
    EnemyController* target = s.Place({9, 0});
    // About 0.71 from the landing point, inside the radius of 1 of a level one fire bomb. The
    // enemy placed next, at distance 1.1, is just outside.
    EnemyController* stander = s.Place({9.5f, 0.5f});
    EnemyController* outside = s.Place({10.1f, 0});
    auto* bomb = Throw<FireBombProjectile>(kFireBomb, {6, 0}, target, Hero(1));
    target->transform().SetPosition(ShotField::AtDepth({9, 3}));  // walks away at once

    // One frame short of landing: the bomb must still be in flight, silent and harmless.
    s.Step(FramesOf(bomb->lifeTime) - 1);
    EXPECT_TRUE(bomb->isActive);
    EXPECT_EQ(Explosions(), 0);
    EXPECT_EQ(ShotField::DamageTaken(*stander), 0);

    s.Step();
    EXPECT_FALSE(bomb->isActive);
    EXPECT_EQ(Plane(*bomb), glm::vec2(9, 0));
    // The target is 3 units from the blast by now, so it escapes: the bomb went for the spot where
    // the target stood at the throw.
    EXPECT_EQ(ShotField::DamageTaken(*target), 0);
    EXPECT_EQ(ShotField::DamageTaken(*stander), 10);
    EXPECT_EQ(ShotField::DamageTaken(*outside), 0);
    EXPECT_EQ(Explosions(), 1);
    for (const auto& start : static_cast<engine::RecordingAudioOutput&>(s.t().runtime.audio()).Starts())
        if (start.clip == kExplosionClip) {
            EXPECT_FLOAT_EQ(start.volume, BombProjectile::kExplodeVolume);
        }
    EXPECT_TRUE(Shown(bomb->impact));
    EXPECT_FALSE(Shown(bomb->display));

    // 30 more frames leave the bomb out of the pool and the next one returns it. Counting the
    // landing frame, that is the 32nd, half a second at 64 frames a second.
    s.Step(30);
    EXPECT_FALSE(s.InPool(*bomb));
    s.Step();
    EXPECT_TRUE(s.InPool(*bomb));
    EXPECT_EQ(Explosions(), 1);
    EXPECT_EQ(s.Hits(), 1);
}

TEST_F(BombTest, TheGroundTrackTakesTheLifetimeWhateverTheDistance) {
    // Zero is the edge case: a bomb thrown at its own spot must still stay in the air for its
    // whole lifetime. At 12 units it has to fly faster to land in the same frame.
    for (float distance : {0.0f, 0.5f, 3.0f, 12.0f}) {
        SCOPED_TRACE(distance);
        EnemyController* target = s.Place({6 + distance, 1});
        auto* bomb = Throw<PoisonProjectile>(kPoisonBomb, {6, 1}, target, nullptr);
        s.Step(FramesOf(bomb->lifeTime) - 1);
        EXPECT_TRUE(bomb->isActive);
        s.Step();
        EXPECT_FALSE(bomb->isActive);
        EXPECT_EQ(Plane(*bomb), glm::vec2(6 + distance, 1));
        // Removes this round's target so that one enemy at a time is on the field.
        ShotField::Kill(*target);
    }
}

TEST_F(BombTest, TheBodyRisesAndGrowsOnItsArcAndTheImpactTakesTheBlastsSize) {
    EnemyController* target = s.Place({9, 0});
    auto* bomb = Throw<PoisonProjectile>(kPoisonBomb, {6, 0}, target, nullptr, 10,
                                         [](PoisonProjectile& b) { b.lifeTime = 0.5f; });  // 32 frames
    engine::Transform& body = bomb->display->transform();
    ASSERT_GT(bomb->height, 0);
    EXPECT_FLOAT_EQ(body.localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(body.localPosition().y, 0);

    // Half of the 32 frames: the body is at its largest and highest, and the ground track is
    // halfway from 6 to 9, at 7.5.
    s.Step(16);
    EXPECT_FLOAT_EQ(body.localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(body.localScale().y, 1.1f);
    EXPECT_FLOAT_EQ(body.localPosition().y, bomb->height);
    EXPECT_FLOAT_EQ(Plane(*bomb).x, 7.5f);

    s.Step(16);
    ASSERT_FALSE(bomb->isActive);
    EXPECT_FLOAT_EQ(body.localScale().x, 0.5f);
    // The arc comes back to the ground with a small rounding error, hence the tolerance.
    EXPECT_NEAR(body.localPosition().y, 0, 1e-5f);
    // The impact is scaled by the blast radius on all axes, so what is seen matches what is hit.
    EXPECT_EQ(bomb->impact->transform().localScale(), glm::vec3(PoisonProjectile::kRadius));
}

// The target's body goes back to its pool during a pause, which the bomb waits out in the air.
TEST_F(BombTest, ABombWhoseTargetHasGoneStillLandsWhereItStood) {
    EnemyController* target = s.Place({8, 0});
    EnemyController* stander = s.Place({8.5f, 0});
    auto* bomb = Throw<FireBombProjectile>(kFireBomb, {6, 0}, target, Hero(1));
    s.Step(5);
    ShotField::Kill(*target);
    s.Pause();
    // Long enough for the dead target's body to go, which the assertion on the bomb's empty target
    // handle confirms.
    s.StepSeconds(3.5f);
    ASSERT_FALSE(bomb->target);
    EXPECT_TRUE(bomb->isActive);

    s.Resume();
    // Five frames were flown before the pause. The paused time does not count, so just the rest of
    // the lifetime remains.
    s.Step(FramesOf(bomb->lifeTime) - 5);
    EXPECT_FALSE(bomb->isActive);
    EXPECT_EQ(Plane(*bomb), glm::vec2(8, 0));
    EXPECT_EQ(ShotField::DamageTaken(*stander), 10);
}

TEST_F(BombTest, ABombThrownAtNoEnemyGoesStraightBackToThePool) {
    // No step follows the throw: Initialize itself must return the bomb to the pool when there is
    // no target.
    auto* bomb = Throw<PoisonProjectile>(kPoisonBomb, {6, 0}, nullptr, nullptr);
    EXPECT_FALSE(bomb->isActive);
    EXPECT_TRUE(s.InPool(*bomb));
}

// ---- fire bomb ----

TEST_F(BombTest, AFireBombsBlastGrowsWithItsHerosLevelAndOnlyALevelThreeBombThrowsMiniBombs) {
    // Level two widens the blast to 1.5, and level three keeps that radius and adds the split.
    struct Case {
        int level;
        float radius;
        bool splits;
    } cases[] = {{1, 1, false}, {2, 1.5f, false}, {3, 1.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EnemyController* target = s.Place({8, 0});
        // Exactly 1 from the landing point, so at level one this checks that the edge of the blast
        // still hits. The next enemy, at 1.4, is hit only with the wider radius, and the one at
        // 1.6 is out of reach at every level.
        EnemyController* atOne = s.Place({9, 0});
        EnemyController* withinWider = s.Place({8, -1.4f});
        EnemyController* beyond = s.Place({6.4f, 0});
        auto* bomb = Throw<FireBombProjectile>(kFireBomb, {6, 0}, target, Hero(c.level), 11);
        StepToLanding(*bomb);
        ASSERT_FALSE(bomb->isActive);
        EXPECT_EQ(bomb->radius(), c.radius);
        EXPECT_EQ(ShotField::DamageTaken(*target), 11);
        EXPECT_EQ(ShotField::DamageTaken(*atOne), 11);
        EXPECT_EQ(ShotField::DamageTaken(*withinWider), c.radius > 1 ? 11 : 0);
        EXPECT_EQ(ShotField::DamageTaken(*beyond), 0);

        std::vector<MiniBomb*> minis = InFlight<MiniBomb>();
        ASSERT_EQ(minis.size(), c.splits ? 4u : 0u);
        // The lists are compared index by index, so the mini-bombs must be found in the order
        // right, up, left, down.
        for (size_t i = 0; i < minis.size(); ++i) {
            EXPECT_NEAR(minis[i]->direct.x, kSplitDirections[i].x, 1e-6f);
            EXPECT_NEAR(minis[i]->direct.y, kSplitDirections[i].y, 1e-6f);
            EXPECT_EQ(minis[i]->damageInfo.damage, 2);  // a quarter of 11, truncated
        }
        // The damage checks come before this wait, because the mini-bombs burst during it and
        // could add damage of their own.
        s.StepSeconds(1);
        for (EnemyController* enemy : {target, atOne, withinWider, beyond}) ShotField::Kill(*enemy);
    }
}

TEST_F(BombTest, MiniBombsHopOutOfTheBlastAndBurstSilentlyOnTheEnemiesWhereTheyLand) {
    EnemyController* target = s.Place({8, 0});
    EnemyController* farRight = s.Place({9.8f, 0});  // beyond the blast, where the right mini-bomb lands
    EnemyController* farUp = s.Place({8, 3});        // beyond every burst
    auto* bomb = Throw<FireBombProjectile>(kFireBomb, {6, 0}, target, Hero(3), 10);
    StepToLanding(*bomb);
    std::vector<MiniBomb*> minis = InFlight<MiniBomb>();
    ASSERT_EQ(minis.size(), 4u);
    for (MiniBomb* mini : minis) EXPECT_EQ(Plane(*mini), glm::vec2(8, 0));

    // The mini-bombs share one lifetime, so the first one's serves for all. The extra frame makes
    // sure that every one of them has come down.
    s.Step(FramesOf(minis[0]->lifeTime) + 1);
    for (size_t i = 0; i < minis.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(minis[i]->isActive);
        EXPECT_TRUE(Shown(minis[i]->impact));
        EXPECT_EQ(minis[i]->impact->transform().localScale(), glm::vec3(minis[i]->radius));
        glm::vec2 flown = Plane(*minis[i]) - glm::vec2(8, 0);
        // The dot product measures the distance flown along the mini-bomb's own direction, which
        // should be speed times lifetime within a small tolerance.
        EXPECT_NEAR(glm::dot(flown, kSplitDirections[i]), minis[i]->speed * minis[i]->lifeTime, 0.05f);
    }
    // Still just the main blast's 10: the mini-bombs land too far out to hit the enemy in the
    // middle again.
    EXPECT_EQ(ShotField::DamageTaken(*target), 10);
    EXPECT_EQ(ShotField::DamageTaken(*farRight), 2);
    EXPECT_EQ(ShotField::DamageTaken(*farUp), 0);
    // Counts the main bomb alone, as the four mini-bombs make no explosion sound.
    EXPECT_EQ(Explosions(), 1);

    s.StepSeconds(0.5f);
    for (MiniBomb* mini : minis) EXPECT_TRUE(s.InPool(*mini));
}

// ---- ice bomb ----

TEST_F(BombTest, ALevelThreeIceBombSendsFourShardsOfAQuarterDamageThatDoNotSlow) {
    EnemyController* target = s.Place({8, 0});
    EnemyController* shardOnly = s.Place({10.5f, 0});  // beyond the blast, in the right shard's path
    Character* hero = Hero(3);
    auto* bomb = Throw<IceBoom>(kIceBomb, {6, 0}, target, hero, 10);
    StepToLanding(*bomb);
    std::vector<StraightProjectile*> shards = InFlight<StraightProjectile>();
    ASSERT_EQ(shards.size(), 4u);
    for (size_t i = 0; i < shards.size(); ++i) {
        SCOPED_TRACE(i);
        // A quarter of 10 is 2.5, cut down to 2.
        EXPECT_EQ(shards[i]->damageInfo.damage, 2);
        // A shard flies along its own right axis, so its rotation carries the direction.
        EXPECT_NEAR(shards[i]->transform().right().x, kSplitDirections[i].x, 1e-6f);
        EXPECT_NEAR(shards[i]->transform().right().y, kSplitDirections[i].y, 1e-6f);
    }
    EXPECT_EQ(Listed(*target, StatusEffectType::FROSTBITE), 1);

    s.StepSeconds(0.5f);
    EXPECT_EQ(ShotField::DamageTaken(*shardOnly), 2);
    // The shard's damage arrived but no frostbite did: the slow belongs to the blast alone.
    EXPECT_EQ(Listed(*shardOnly, StatusEffectType::FROSTBITE), 0);
    for (StraightProjectile* shard : shards) EXPECT_TRUE(s.InPool(*shard));
}

TEST_F(BombTest, ABelowTopLevelIceBombSendsNoShards) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(level);
        EnemyController* target = s.Place({8, 0});
        auto* bomb = Throw<IceBoom>(kIceBomb, {6, 0}, target, Hero(level));
        StepToLanding(*bomb);
        EXPECT_TRUE(InFlight<StraightProjectile>().empty());
        EXPECT_EQ(ShotField::DamageTaken(*target), 10);
        ShotField::Kill(*target);
    }
}

TEST_F(BombTest, TheSlowComesFromTheHeroThatThrewTheIceBomb) {
    EnemyController* target = s.Place({8, 0});
    Character* hero = Hero(1);
    StepToLanding(*Throw<IceBoom>(kIceBomb, {6, 0}, target, hero));
    auto* frost = dynamic_cast<Moorland::FrostbiteEffect*>(target->GetStatusEffect(StatusEffectType::FROSTBITE));
    ASSERT_NE(frost, nullptr);
    // The effect must remember the thrower itself, so the hero has to be handed from Throw through
    // the bomb to the effect.
    EXPECT_EQ(frost->owner.Get(), hero);
}

// ---- the effects the ice and poison bombs put on ----

struct EffectBomb {
    const char* path;
    StatusEffectType type;
    // The two effects keep their remaining time in different fields, and the two bombs their full
    // duration. These functions hide the difference so that one test body can run for both kinds.
    // The casts are to references, so a wrong type throws and does not read the wrong field.
    float (*timeLeft)(Moorland::StatusEffect& effect);
    float (*fullTime)(BombProjectile& bomb);
};

const EffectBomb kEffectBombs[] = {
    {kIceBomb, StatusEffectType::FROSTBITE,
     [](Moorland::StatusEffect& e) { return dynamic_cast<Moorland::FrostbiteEffect&>(e).slowDown; },
     [](BombProjectile& b) { return dynamic_cast<IceBoom&>(b).statusEffectData.slowDownDuration; }},
    {kPoisonBomb, StatusEffectType::POISON,
     [](Moorland::StatusEffect& e) { return dynamic_cast<Moorland::PoisonEffect&>(e).poisonedTime; },
     [](BombProjectile& b) { return dynamic_cast<PoisonProjectile&>(b).statusEffectData.duration; }},
};

TEST_F(BombTest, AnEffectBombPutsItsEffectAboveEveryEnemyItHitsAndASecondBombRestartsIt) {
    for (const EffectBomb& kind : kEffectBombs) {
        SCOPED_TRACE(kind.path);
        EnemyController* target = s.Place({8, 0});
        EnemyController* neighbour = s.Place({8, 1});
        Character* hero = Hero(1);
        auto* bomb = Throw<BombProjectile>(kind.path, {6, 0}, target, hero);
        float full = kind.fullTime(*bomb);
        // The effect has to outlast the 0.75 second wait below, or there would be nothing left to
        // restart.
        ASSERT_GT(full, 1);
        StepToLanding(*bomb);
        for (EnemyController* enemy : {target, neighbour}) {
            ASSERT_EQ(Listed(*enemy, kind.type), 1);
            Moorland::StatusEffect* effect = enemy->GetStatusEffect(kind.type);
            EXPECT_EQ(effect->transform().parent(), &enemy->effectDisplayHolder->transform());
            // The effect sits half a unit above the enemy, within rounding.
            EXPECT_LT(glm::distance(effect->transform().position(), enemy->transform().position() + glm::vec3(0, 0.5f, 0)),
                      1e-5f);
            EXPECT_EQ(effect->transform().localScale(), glm::vec3(0.5f, 0.5f, 1));
        }

        // Kept to tell a restarted effect from a replaced one: after the second bomb the enemy
        // must still hold this very object.
        engine::Handle<Moorland::StatusEffect> first = target->GetStatusEffect(kind.type);
        s.StepSeconds(0.75f);
        ASSERT_TRUE(first);
        // After 0.75 seconds at least 0.7 must have run off. This shows that the time was falling,
        // so that the full value seen later comes from the restart.
        EXPECT_LT(kind.timeLeft(*first), full - 0.7f);
        StepToLanding(*Throw<BombProjectile>(kind.path, {6, 0}, target, hero));
        EXPECT_EQ(Listed(*target, kind.type), 1);
        EXPECT_EQ(target->GetStatusEffect(kind.type), first.Get());
        // A frame or so may already have run off the restarted time by the end of the landing
        // step, so one and a half frames are allowed.
        EXPECT_NEAR(kind.timeLeft(*first), full, 1.5f / 64);

        s.StepSeconds(1);
        for (EnemyController* enemy : {target, neighbour}) ShotField::Kill(*enemy);
    }
}

// An effect made after the enemy's death would outlive it and go back to the pool with its body.
TEST_F(BombTest, AnEffectBombPutsNoEffectOnAnEnemyItsOwnHitHasKilled) {
    for (const EffectBomb& kind : kEffectBombs) {
        SCOPED_TRACE(kind.path);
        EnemyController* killed = s.Place({8, 0});
        EnemyController* survivor = s.Place({8, 1});
        // Both enemies take the same 150 damage. With 1000 health this one lives through it and
        // can still receive the effect.
        survivor->runtimeStats.health = 1000;
        StepToLanding(*Throw<BombProjectile>(kind.path, {6, 0}, killed, Hero(1), 150));
        ASSERT_EQ(killed->enemyStatus(), EnemyStatus::Die);
        EXPECT_TRUE(killed->activeStatusEffects.empty());
        EXPECT_EQ(Listed(*survivor, kind.type), 1);
        int effects = 0;
        // Searches the whole scene and not just the enemies' lists, so an effect that was made for
        // the dead enemy but not listed on it would be counted too.
        for (Moorland::StatusEffect* effect : s.t().scene().FindAll<Moorland::StatusEffect>(true))
            if (effect->statusName == kind.type) ++effects;
        EXPECT_EQ(effects, 1);  // the survivor's
        ShotField::Kill(*survivor);
        s.Step();
    }
}

// ---- a hero that has gone ----

// Sold or merged away in flight: a bomb whose blast depends on its hero's level goes back to the
// pool on landing, unexploded; the poison bomb does not ask for its hero.
TEST_F(BombTest, ABombWhoseHeroHasGoneLandsWithoutExplodingWhenItsBlastNeedsTheHero) {
    struct Case {
        const char* path;
        bool explodes;
    } cases[] = {{kFireBomb, false}, {kIceBomb, false}, {kPoisonBomb, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EnemyController* target = s.Place({8, 0});
        Character* hero = Hero(3);
        auto* bomb = Throw<BombProjectile>(c.path, {6, 0}, target, hero);
        // The sound count runs on across the cases, so each case compares with the count before
        // its own landing.
        int explosionsBefore = Explosions();
        // The hero is removed three frames into the flight, and the remaining frames then bring
        // the bomb down without it.
        s.Step(3);
        s.t().scene().Destroy(&hero->gameObject());
        s.Step(FramesOf(bomb->lifeTime) - 3);
        ASSERT_FALSE(bomb->isActive);
        // A bomb that does not explode is back in the pool in its landing frame. The poison bomb
        // is still out, because it shows its impact first.
        EXPECT_EQ(s.InPool(*bomb), !c.explodes);
        EXPECT_EQ(ShotField::DamageTaken(*target), c.explodes ? 10 : 0);
        EXPECT_EQ(Explosions() - explosionsBefore, c.explodes ? 1 : 0);
        EXPECT_TRUE(InFlight<MiniBomb>().empty());
        EXPECT_TRUE(InFlight<StraightProjectile>().empty());
        s.StepSeconds(1);
        ShotField::Kill(*target);
    }
}

// ---- the pool ----

TEST_F(BombTest, TheShotsBombsLaunchAreThePoolsOwn) {
    // Spawned but not started, since the test needs only the references the template carries.
    auto* fire = FactoryObject::Spawn<FireBombProjectile>(FactoryObject::Projectile, s.Template(kFireBomb));
    auto* ice = FactoryObject::Spawn<IceBoom>(FactoryObject::Projectile, s.Template(kIceBomb));
    ASSERT_NE(fire, nullptr);
    ASSERT_NE(ice, nullptr);
    // Compares addresses: the bomb must point at the registered template itself. The pool must
    // also find that same template by name, so that spawning and returning a shot refer to one
    // entry.
    EXPECT_EQ(fire->miniBomb, &s.Template(kMiniBombPath));
    EXPECT_EQ(ice->straightProjectile, &s.Template(kIceShardPath));
    for (std::string_view path : {kMiniBombPath, kIceShardPath})
        EXPECT_EQ(s.pool->FindTemplate(s.Template(path).name()), &s.Template(path));
    EXPECT_NE(fire->explodeSfx, nullptr);
}
