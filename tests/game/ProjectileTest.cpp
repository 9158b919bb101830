/*
 * Flies bullets and straight shots at enemies on a test field and checks movement, hits, pausing
 * and the return to the pool. Time advances in frames of 1/64 s, so at a speed of 20 a shot covers
 * 0.3125 units a frame, and the expected positions and frame counts follow from that. A shot
 * launched by the field deals 7 damage, which lets the damage taken count the hits. The last test
 * goes through the template of each hero's projectile.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Scripts/Projectile/BombProjectile.h"
#include "Scripts/Projectile/BulletProjectile.h"
#include "Scripts/Projectile/StraightProjectile.h"
#include "support/ShotField.h"

using testing_support::ShotField;

namespace {

constexpr const char* kBullet = "Projectiles/Bullet";
constexpr const char* kArrow = "Projectiles/Arrow";

struct ProjectileTest : ::testing::Test {
    ShotField s;

    // Depth is left out, as the tests compare places on the board only.
    static glm::vec2 Plane(const engine::Component& c) { return glm::vec2(c.transform().position()); }
    // A part that is missing counts as not shown.
    static bool Shown(engine::GameObject* part) { return part && part->activeSelf(); }
};

}  // namespace

// ---- bullet ----

TEST_F(ProjectileTest, ABulletHomesOnAWalkingEnemyHitsItOnceWhereItIsAndReturnsTwoSecondsLater) {
    EnemyController* enemy = s.Place({12, 0}, /*walks=*/true);
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 4}, enemy);
    EXPECT_TRUE(Shown(bullet->display));
    EXPECT_FALSE(Shown(bullet->impact));

    int frames = 0;
    // The cap of 200 frames turns a bullet that never arrives into a failed assertion below.
    while (bullet->isActive && frames < 200) {
        s.Step();
        ++frames;
    }
    ASSERT_FALSE(bullet->isActive);
    // It met the enemy where the enemy had walked to, not where it stood at launch.
    EXPECT_EQ(bullet->transform().position(), enemy->transform().position());
    EXPECT_LT(enemy->transform().position().x, 12.0f);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 7);
    EXPECT_FALSE(Shown(bullet->display));
    EXPECT_TRUE(Shown(bullet->impact));

    // The 2 s count from the frame of the hit.
    s.Step(2 * 64 - 2);
    // The frame of the hit counts as the first of the 128. With 126 more that makes 127, so the
    // next one completes the 2 s.
    EXPECT_FALSE(s.InPool(*bullet));
    s.Step();
    EXPECT_TRUE(s.InPool(*bullet));
    EXPECT_EQ(s.Hits(), 1);
}

TEST_F(ProjectileTest, ABulletFliesAtTwentyUnitsASecondAndLandsExactlyOnItsTarget) {
    EnemyController* enemy = s.Place({10, 1});
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 1}, enemy);
    s.Step(12);  // 12 frames of 20/64: 3.75 units
    EXPECT_NEAR(Plane(*bullet).x, 9.75f, 1e-4f);
    EXPECT_TRUE(bullet->isActive);
    // 0.25 units are left and a step is 0.3125; an unclamped step would end at 10.0625, so the
    // exact comparison below catches an overshoot.
    s.Step();  // the rest is shorter than a step
    EXPECT_FALSE(bullet->isActive);
    EXPECT_EQ(Plane(*bullet), glm::vec2(10, 1));
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 7);
}

TEST_F(ProjectileTest, ABulletWhoseTargetDiedInFlightReachesTheBodyShowsItsImpactAndDealsNothing) {
    EnemyController* enemy = s.Place({10, 1});
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 1}, enemy);
    s.Step(4);
    ShotField::Kill(*enemy);
    // Counted after the kill, so that whatever the kill itself adds is not mistaken for a hit by
    // the bullet.
    int hitsAtDeath = s.Hits();
    // The bullet has 2.75 units to go, which takes 9 frames; 20 leave room.
    s.Step(20);
    EXPECT_FALSE(bullet->isActive);
    EXPECT_EQ(Plane(*bullet), glm::vec2(10, 1));
    EXPECT_TRUE(Shown(bullet->impact));
    EXPECT_EQ(s.Hits(), hitsAtDeath);
    s.StepSeconds(2);
    EXPECT_TRUE(s.InPool(*bullet));
}

// The dead body goes back to its pool after 3 s, which pass during a pause while the bullet stands
// still; the bullet then flies on to where the body lay and ends there, rather than hanging on.
TEST_F(ProjectileTest, ABulletWhoseTargetsBodyWentBackToItsPoolEndsWhereTheBodyLay) {
    EnemyController* enemy = s.Place({10, 1});
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 1}, enemy);
    s.Step(4);
    ShotField::Kill(*enemy);
    s.Pause();
    s.StepSeconds(3.5f);
    // The handle is empty now, so the bullet can only go by the last place it knew.
    ASSERT_FALSE(bullet->target);
    s.Resume();
    s.Step(20);
    EXPECT_FALSE(bullet->isActive);
    EXPECT_EQ(Plane(*bullet), glm::vec2(10, 1));
    EXPECT_TRUE(Shown(bullet->impact));
    s.StepSeconds(2);
    EXPECT_TRUE(s.InPool(*bullet));
}

TEST_F(ProjectileTest, ABulletHitsWithTheRecordItWasLaunchedWith) {
    EnemyController* enemy = s.Place({10, 1});
    DamageInfo record;
    record.damage = 12;
    record.damageType = DamageType::CRITICAL;
    // Spawned by hand because the test needs a damage record of its own.
    auto* bullet = FactoryObject::Spawn<BulletProjectile>(FactoryObject::Projectile, s.Template(kBullet),
                                                          ShotField::AtDepth({9, 1}), glm::quat(1, 0, 0, 0));
    bullet->Initialize(record, enemy, nullptr);
    // Changing the caller's record after the launch must not reach the bullet: the enemy takes 12
    // and not 50.
    record.damage = 50;
    s.Step(10);
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 12);
}

// ---- straight shot ----

TEST_F(ProjectileTest, AStraightShotHitsEveryEnemyInItsPathOnceAndNoneBesideIt) {
    EnemyController* first = s.Place({8, 0});
    EnemyController* second = s.Place({8.2f, 0.1f});
    EnemyController* third = s.Place({8.4f, -0.3f});
    // The third enemy is 0.3 off the path and is hit, this one is 0.5 off and is not, so the reach
    // lies between the two.
    EnemyController* beside = s.Place({8.2f, 0.5f});
    EnemyController* behind = s.Place({5, 0});
    auto* shot = s.Launch<StraightProjectile>(kArrow, {6, 0}, first);
    shot->InitializeStraightProjectile({1, 0});
    s.Step(20);  // about 6 units on: through the group and well past it
    // The shot overlaps an enemy for several frames; exactly 7 shows that the later frames did not
    // hit again.
    for (EnemyController* hit : {first, second, third}) EXPECT_EQ(ShotField::DamageTaken(*hit), 7);
    for (EnemyController* missed : {beside, behind}) EXPECT_EQ(ShotField::DamageTaken(*missed), 0);
    EXPECT_EQ(shot->hitEnemies.size(), 3u);
}

// The direction is normalised before use: (-3, 4) becomes (-0.6, 0.8), and 16 frames cover 5
// units, from (6, 1) to (3, 5). Its raw length of 5 would carry the shot five times as far.
TEST_F(ProjectileTest, AStraightShotFliesAlongTheDirectionItWasTurnedTo) {
    auto* shot = s.Launch<StraightProjectile>(kArrow, {6, 1}, nullptr);
    shot->InitializeStraightProjectile({-3, 4});  // 0.6, 0.8 scaled by 20 / 64 a frame
    s.Step(16);
    EXPECT_NEAR(Plane(*shot).x, 6 - 0.6f * 5, 1e-4f);
    EXPECT_NEAR(Plane(*shot).y, 1 + 0.8f * 5, 1e-4f);
}

TEST_F(ProjectileTest, AStraightShotSkipsDyingEnemiesAndReturnsToThePoolWhenItsLifetimeEnds) {
    EnemyController* dying = s.Place({7, 0});
    ShotField::Kill(*dying);
    int hitsBefore = s.Hits();
    // No direction is set here, and the shot flies along +x.
    auto* shot = s.Launch<StraightProjectile>(kArrow, {6, 0}, nullptr);
    // One frame short of the 192 that make up its 3 s: the shot is still out, 59.6875 units on.
    s.Step(3 * 64 - 1);
    EXPECT_EQ(s.Hits(), hitsBefore);
    EXPECT_FALSE(s.InPool(*shot));
    EXPECT_NEAR(Plane(*shot).x, 6 + 20 * (3 - 1 / 64.0f), 1e-3f);
    s.Step();
    EXPECT_TRUE(s.InPool(*shot));
    // Running out of time is not a hit, so no impact is shown.
    EXPECT_FALSE(Shown(shot->impact));
}

TEST_F(ProjectileTest, AReusedStraightShotStartsANewFlight) {
    EnemyController* enemy = s.Place({7, 0});
    auto* shot = s.Launch<StraightProjectile>(kArrow, {6, 0}, enemy);
    s.Step(3 * 64);
    ASSERT_TRUE(s.InPool(*shot));
    auto* again = s.Launch<StraightProjectile>(kArrow, {6, 0}, enemy);
    // Without this the checks below would prove nothing, since a fresh object starts out empty
    // anyway.
    ASSERT_EQ(again, shot);
    EXPECT_TRUE(again->hitEnemies.empty());
    EXPECT_EQ(again->currentTime, 0);
    s.Step(10);
    // A second 7 is dealt only if the enemy was forgotten between flights; one left in the list of
    // hit enemies would be skipped.
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 14);
}

// ---- pause ----

TEST_F(ProjectileTest, WhileTheGameIsPausedShotsNeitherMoveNorHitNorAgeAndGoOnWhereTheyStopped) {
    EnemyController* bulletTarget = s.Place({10, 3});
    EnemyController* inPath = s.Place({8, 0});
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 3}, bulletTarget);
    auto* straight = s.Launch<StraightProjectile>(kArrow, {6, 0}, inPath);
    // After 3 frames both shots are 0.9375 units on, short of their enemies, so a hit counted
    // during the pause could come from the pause only.
    s.Step(3);
    glm::vec2 bulletAt = Plane(*bullet), straightAt = Plane(*straight);
    float flown = straight->currentTime;

    s.Pause();
    s.StepSeconds(4);  // longer than the straight shot's whole life
    EXPECT_EQ(Plane(*bullet), bulletAt);
    EXPECT_EQ(Plane(*straight), straightAt);
    EXPECT_EQ(straight->currentTime, flown);
    EXPECT_EQ(s.Hits(), 0);

    s.Resume();
    s.Step();
    // One plain step after resuming: the 4 s of pause are not made up for.
    EXPECT_NEAR(Plane(*straight).x, straightAt.x + 20 / 64.0f, 1e-5f);
    s.Step(10);
    EXPECT_EQ(ShotField::DamageTaken(*bulletTarget), 7);
    EXPECT_EQ(ShotField::DamageTaken(*inPath), 7);
}

TEST_F(ProjectileTest, AnEndedBulletGoesBackToThePoolWhileTheGameIsPaused) {
    EnemyController* enemy = s.Place({7, 0});
    auto* bullet = s.Launch<BulletProjectile>(kBullet, {6, 0}, enemy);
    // One unit takes 4 frames at 0.3125 each, so the hit comes before the pause.
    s.Step(4);
    ASSERT_FALSE(bullet->isActive);
    s.Pause();
    s.StepSeconds(2);
    // Unlike the flight, the wait before going back to the pool runs on through a pause.
    EXPECT_TRUE(s.InPool(*bullet));
}

// ---- the pool and its templates ----

TEST_F(ProjectileTest, ThePoolHoldsAShotForEveryAttackingHeroInItsColour) {
    for (int hero = 1; hero <= 9; ++hero) {
        SCOPED_TRACE(hero);
        std::string_view path = ProjectileTemplatePath(hero);
        // Comparing addresses shows that the pool finds this very template by name and not a copy.
        EXPECT_EQ(s.pool->FindTemplate(s.Template(path).name()), &s.Template(path));
        auto* shot = FactoryObject::Spawn<Projectile>(FactoryObject::Projectile, s.Template(path));
        ASSERT_NE(shot, nullptr);
        bool bomb = dynamic_cast<BombProjectile*>(shot) != nullptr;
        EXPECT_EQ(bomb, hero == 3 || hero == 7 || hero == 9);
        EXPECT_EQ(dynamic_cast<BulletProjectile*>(shot) != nullptr, hero == 1);
        // Only the archer fires the plain straight shot; the others fly at paces of their own.
        EXPECT_EQ(dynamic_cast<StraightProjectile*>(shot) != nullptr, hero == 2);
        ASSERT_NE(shot->display, nullptr);
        if (hero == 2) {
            EXPECT_EQ(shot->speed, 20);
            EXPECT_EQ(shot->lifeTime, 3);
        }
        // Handing the shot back in each round keeps none of them out when the next hero's is
        // spawned.
        FactoryObject::Despawn(FactoryObject::Projectile, &shot->gameObject());
    }
    // A number without a projectile gives an empty path.
    EXPECT_TRUE(ProjectileTemplatePath(10).empty());
}
