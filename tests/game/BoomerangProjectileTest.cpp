#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Projectile/BoomerangProjectile.h"
#include "support/HeroShotField.h"

using testing_support::HeroShotField;
using testing_support::ShotField;
using testing_support::TestHero;

namespace {

constexpr const char* kBoomerang = "Projectiles/Boomerang";

// A hero at (6, 0) throws at a target 4 units right of it. At speed 16 each frame takes a
// sixteenth of a leg, so the throw is 16 frames out and 16 back.
struct BoomerangTest : ::testing::Test {
    HeroShotField s;
    TestHero* hero = s.Hero({6, 0});

    BoomerangProjectile* Throw(Enemy* target) {
        auto* boomerang = s.Fire<BoomerangProjectile>(kBoomerang, *hero, target);
        boomerang->speed = 16;
        return boomerang;
    }
    static glm::vec2 Plane(const BoomerangProjectile& b) { return glm::vec2(b.transform().position()); }
};

}  // namespace

TEST_F(BoomerangTest, FliesALoopBulgingLeftOutAndRightBackAndGoesToThePoolWhenHome) {
    EnemyController* target = s.Place({10, 0});
    BoomerangProjectile* boomerang = Throw(target);

    struct Point {
        int frame;
        glm::vec2 at;
        bool returning;
    };
    const std::vector<Point> path = {
        {8, {8, 2}, false},    // half way out: half the leg to the left
        {16, {10, 0}, true},   // at the target, turning back
        {24, {8, -2}, true},   // half way back: to the left of the way back
    };
    int frame = 0;
    for (const Point& point : path) {
        SCOPED_TRACE(point.frame);
        s.Step(point.frame - frame);
        frame = point.frame;
        EXPECT_NEAR(Plane(*boomerang).x, point.at.x, 1e-4f);
        EXPECT_NEAR(Plane(*boomerang).y, point.at.y, 1e-4f);
        EXPECT_EQ(boomerang->returning, point.returning);
        EXPECT_FALSE(s.InPool(*boomerang));
    }
    s.Step(32 - 1 - frame);
    EXPECT_FALSE(s.InPool(*boomerang));
    s.Step();
    EXPECT_TRUE(s.InPool(*boomerang));
    EXPECT_FALSE(boomerang->isActive);
    EXPECT_FALSE(boomerang->display->activeSelf());
    EXPECT_NEAR(Plane(*boomerang).x, 6, 1e-4f);
    EXPECT_NEAR(Plane(*boomerang).y, 0, 1e-4f);
}

// The target is touched two frames before the boomerang reaches it, and that is its one hit.
TEST_F(BoomerangTest, HitsEveryEnemyItTouchesOutOrBackOncePerThrowAndNoneInsideTheLoop) {
    EnemyController* target = s.Place({10, 0});
    EnemyController* onTheWayOut = s.Place({8, 2});
    EnemyController* onTheWayBack = s.Place({8, -2});
    EnemyController* nearTheHero = s.Place({6.8f, 0});  // touched leaving and coming home
    EnemyController* insideTheLoop = s.Place({8, 0});
    BoomerangProjectile* boomerang = Throw(target);

    s.Step(14);
    EXPECT_EQ(ShotField::DamageTaken(*target), 7);
    EXPECT_FALSE(boomerang->returning);
    s.Step(18);
    ASSERT_TRUE(s.InPool(*boomerang));
    for (EnemyController* hit : {target, onTheWayOut, onTheWayBack, nearTheHero})
        EXPECT_EQ(ShotField::DamageTaken(*hit), 7);
    EXPECT_EQ(ShotField::DamageTaken(*insideTheLoop), 0);
    EXPECT_EQ(s.Hits(), 4);
}

TEST_F(BoomerangTest, AReusedBoomerangHitsTheSameEnemiesAgainOnItsNextThrow) {
    EnemyController* target = s.Place({10, 0});
    EnemyController* onTheWayOut = s.Place({8, 2});
    BoomerangProjectile* boomerang = Throw(target);
    s.Step(32);
    ASSERT_TRUE(s.InPool(*boomerang));
    ASSERT_EQ(Throw(target), boomerang);
    EXPECT_TRUE(boomerang->hitEnemies.empty());
    s.Step(32);
    EXPECT_EQ(ShotField::DamageTaken(*target), 14);
    EXPECT_EQ(ShotField::DamageTaken(*onTheWayOut), 14);
}

// Only the first enemy in the spawner's list that overlaps is tried each frame: behind one already
// hit, an enemy standing in the same place is not reached.
TEST_F(BoomerangTest, TriesOnlyTheFirstOverlappingEnemyInAFrame) {
    EnemyController* target = s.Place({10, 0});
    EnemyController* front = s.Place({8, 2});
    EnemyController* behind = s.Place({8, 2});
    Throw(target);
    s.Step(32);
    EXPECT_EQ(ShotField::DamageTaken(*front), 7);
    EXPECT_EQ(ShotField::DamageTaken(*behind), 0);
}

// The body goes back to its pool 3 s after the death, which pass during a pause while the
// boomerang stands still.
TEST_F(BoomerangTest, TurnsBackWhereItIsWhenItsTargetIsGoneAndHitsNothingThere) {
    EnemyController* target = s.Place({10, 0});
    BoomerangProjectile* boomerang = Throw(target);
    s.Step(6);
    ShotField::Kill(*target);
    s.Pause();
    s.StepSeconds(3.5f);
    ASSERT_FALSE(boomerang->target);
    glm::vec2 turnedAt = Plane(*boomerang);
    int hits = s.Hits();

    s.Resume();
    s.Step();
    EXPECT_TRUE(boomerang->returning);
    EXPECT_EQ(Plane(*boomerang), turnedAt);
    EXPECT_EQ(boomerang->t, 0);
    s.Step(40);
    EXPECT_TRUE(s.InPool(*boomerang));
    EXPECT_NEAR(Plane(*boomerang).x, 6, 1e-4f);
    EXPECT_EQ(s.Hits(), hits);
}

// Sold or merged away, the hero leaves no boomerang hanging in the air.
TEST(BoomerangHeroGoneTest, TheBoomerangGoesToThePoolAtOnceOnTheWayOutOrBack) {
    for (int framesBefore : {4, 20}) {
        SCOPED_TRACE(framesBefore);
        HeroShotField field;
        TestHero* thrower = field.Hero({6, 0});
        EnemyController* target = field.Place({10, 0});
        auto* boomerang = field.Fire<BoomerangProjectile>(kBoomerang, *thrower, target);
        boomerang->speed = 16;
        field.Step(framesBefore);
        ASSERT_FALSE(field.InPool(*boomerang));
        int damage = ShotField::DamageTaken(*target);

        field.Remove(*thrower);
        field.Step();
        EXPECT_TRUE(field.InPool(*boomerang));
        EXPECT_FALSE(boomerang->isActive);
        field.Step(20);
        EXPECT_EQ(ShotField::DamageTaken(*target), damage);
    }
}
