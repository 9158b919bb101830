/*
 * Fires laser projectiles at enemies placed on a HeroShotField and checks whom the beam hurts, how
 * it is drawn and when it goes back to its pool. The damage is dealt by the time the fire call
 * returns, so it can be read before any step. What comes later, the end of the lifetime or the
 * loss of the hero, is driven by stepping the field. A second is 64 steps, so the lifetime of 0.5
 * s set by FireAt is 32 steps, and the step counts in the tests rest on that.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Projectile/LaserProjectile.h"
#include "support/HeroShotField.h"

using testing_support::HeroShotField;
using testing_support::ShotField;
using testing_support::TestHero;

namespace {

constexpr const char* kLaser = "Projectiles/Laser";

// A hero at (6, 0) fires right at a target at (10, 0): the beam's line is y = 0, both ways.
struct LaserTest : ::testing::Test {
    HeroShotField s;

    LaserProjectile* FireAt(Enemy* target, int level = 1, int damage = 7) {
        TestHero* hero = s.Hero({6, 0}, level);
        auto* laser = s.Fire<LaserProjectile>(kLaser, *hero, target, damage);
        // Set once the shot has been fired, so it governs only how long the beam stays and not
        // whom it hits.
        laser->lifeTime = 0.5f;
        return laser;
    }
};

struct StripCase {
    std::string name;
    int level;
    glm::vec2 probe;
    bool hit;

    // Found by GoogleTest through argument lookup; a failing case then prints its name instead of
    // its raw bytes.
    friend void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }
};

// Takes WithParamInterface rather than TestWithParam, because LaserTest already brings in
// testing::Test and a second copy of that base would be ambiguous.
struct LaserStripTest : LaserTest, ::testing::WithParamInterface<StripCase> {};

}  // namespace

// The strip is the beam's width plus 0.35: 0.65 wide at level 1, 0.85 above.
TEST_P(LaserStripTest, HitsTheEnemiesInItsStripAlongTheWholeLineAtOnce) {
    const StripCase& c = GetParam();
    EnemyController* target = s.Place({10, 0});
    EnemyController* probe = s.Place(c.probe);
    FireAt(target, c.level);
    EXPECT_EQ(ShotField::DamageTaken(*target), 7);
    EXPECT_EQ(ShotField::DamageTaken(*probe), c.hit ? 7 : 0);
}

// The probes sit just either side of half the strip: 0.65 / 2 = 0.325 lies between 0.32 and 0.33,
// and 0.85 / 2 = 0.425 between 0.42 and 0.43. The names become test names, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Strips, LaserStripTest,
    ::testing::Values(StripCase{"Level1InsideItsHalfWidth", 1, {8, 0.32f}, true},
                      StripCase{"Level1JustOutside", 1, {8, -0.33f}, false},
                      StripCase{"Level2InsideItsWiderHalfWidth", 2, {8, -0.42f}, true},
                      StripCase{"Level2JustOutside", 2, {8, 0.43f}, false},
                      StripCase{"Level3AsWideAsLevel2", 3, {8, 0.42f}, true},
                      StripCase{"BehindTheHero", 1, {2, 0.3f}, true},
                      StripCase{"FarBeyondTheTarget", 1, {40, 0}, true},
                      StripCase{"BetweenHeroAndTargetButAside", 2, {8, 1}, false}),
    [](const ::testing::TestParamInfo<StripCase>& info) { return info.param.name; });

TEST_F(LaserTest, DrawsItsBeamFromTheHeroTenTargetDistancesOnAtTenTimesItsWidth) {
    struct Case {
        int level;
        float drawnWidth;
    };
    for (Case c : {Case{1, 3}, Case{2, 5}, Case{3, 5}}) {
        SCOPED_TRACE(c.level);
        EnemyController* target = s.Place({10, 1});
        LaserProjectile* laser = FireAt(target, c.level);
        ASSERT_EQ(laser->laserRenderer->positionCount(), 2);
        EXPECT_EQ(laser->laserRenderer->GetPosition(0), ShotField::AtDepth({6, 0}));
        // Hero (6, 0) to target (10, 1) is (4, 1); ten times that from the hero ends at (46, 10).
        EXPECT_EQ(laser->laserRenderer->GetPosition(1), glm::vec3(6 + 4 * 10, 0 + 1 * 10, 0));
        EXPECT_FLOAT_EQ(laser->laserRenderer->startWidth, c.drawnWidth);
        EXPECT_FLOAT_EQ(laser->laserRenderer->endWidth, c.drawnWidth);
        // Twice the lifetime, so this beam has ended before the next level fires.
        s.StepSeconds(1);
    }
}

TEST_F(LaserTest, DealsNothingAfterItIsFiredAndGoesToThePoolWhenItsLifetimeEnds) {
    EnemyController* target = s.Place({10, 0});
    EnemyController* dying = s.Place({9, 0});
    // Stands right in the beam but is already dead, so it must add nothing to the hit count.
    ShotField::Kill(*dying);
    int hits = s.Hits();
    LaserProjectile* laser = FireAt(target);
    EXPECT_EQ(s.Hits(), hits + 1);
    EXPECT_TRUE(laser->display->activeSelf());

    EnemyController* late = s.Place({8, 0});
    // One step short of the 32 that make up the lifetime; the single step after it must end the
    // beam.
    s.Step(31);
    EXPECT_FALSE(s.InPool(*laser));
    s.Step();
    EXPECT_TRUE(s.InPool(*laser));
    EXPECT_EQ(ShotField::DamageTaken(*target), 7);
    EXPECT_EQ(ShotField::DamageTaken(*late), 0);
    EXPECT_EQ(s.Hits(), hits + 1);
}

// A kill brings experience and with it often a paused choice of cards; the body's 3 s pass then,
// and the beam must still end when its time is up.
TEST_F(LaserTest, EndsAtItsLifetimeAlsoWhenItsTargetsBodyHasGoneBackToItsPool) {
    EnemyController* target = s.Place({10, 0});
    LaserProjectile* laser = FireAt(target, 1, 1000);
    // 8 steps before the pause and 24 after it make 32. The 3.5 s spent paused must not count
    // towards the beam's lifetime, though they do outlast the body and empty the target handle.
    s.Step(8);
    s.Pause();
    s.StepSeconds(3.5f);
    ASSERT_FALSE(laser->target);
    s.Resume();
    s.Step(24);
    EXPECT_TRUE(s.InPool(*laser));
}

TEST_F(LaserTest, ABeamWhoseHeroIsGoneGoesToThePoolAtOnce) {
    EnemyController* target = s.Place({10, 0});
    TestHero* hero = s.Hero({6, 0});
    auto* laser = s.Fire<LaserProjectile>(kLaser, *hero, target);
    // The beam is still alive here; the very next step after the hero's removal has to end it,
    // without waiting for its lifetime.
    s.Step(2);
    s.Remove(*hero);
    s.Step();
    EXPECT_TRUE(s.InPool(*laser));
}

// Nothing to anchor or aim the beam: nothing is fired and nothing stays on screen.
TEST_F(LaserTest, ALaserWithoutHeroOrTargetFiresNothingAndGoesToThePool) {
    EnemyController* enemy = s.Place({10, 0});
    TestHero* hero = s.Hero({6, 0});
    auto* unaimed = s.Fire<LaserProjectile>(kLaser, *hero, nullptr);
    EXPECT_TRUE(s.InPool(*unaimed));
    auto* unowned = s.Launch<LaserProjectile>(kLaser, {6, 0}, enemy);
    EXPECT_TRUE(s.InPool(*unowned));
    EXPECT_EQ(ShotField::DamageTaken(*enemy), 0);
}
