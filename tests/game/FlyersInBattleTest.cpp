#include <string>

#include <gtest/gtest.h>

#include "Scripts/Projectile/Projectile.h"
#include "support/BattleScene.h"

using testing_support::BattleScene;
using testing_support::Plan;
using testing_support::Turn;

namespace {

constexpr int kWaveLimitFrames = 60 * 64;
constexpr const char* kAllWavesComplete = "=== ALL WAVES COMPLETE ===";

// Shots still in flight or in their ending, outside the pool.
int ShotsOutOfThePool(BattleScene& scene) {
    int out = 0;
    for (Projectile* shot : scene.run.t.scene().FindAll<Projectile>()) out += shot->gameObject().activeInHierarchy();
    return out;
}

struct FlyersInBattle : ::testing::TestWithParam<int> {};

}  // namespace

// A hero beside the tower, charged by its balls, clears a wave with its own shots alone, and
// every shot it fired is back in the pool a little later.
TEST_P(FlyersInBattle, TheHeroClearsAWaveWithItsOwnShotsAndLeavesNoShotBehind) {
    BattleScene scene(Plan({WaveInfo(10, {Turn(0, 2)})}));
    scene.PlaceHero(GetParam(), Coordinate(0, 1));
    scene.level().StartBattle();
    for (int frame = 0; frame < kWaveLimitFrames && scene.Count(kAllWavesComplete) == 0; ++frame) scene.Step();
    EXPECT_EQ(scene.Count(kAllWavesComplete), 1);
    scene.StepSeconds(3);
    EXPECT_EQ(ShotsOutOfThePool(scene), 0);
}

INSTANTIATE_TEST_SUITE_P(Heroes, FlyersInBattle, ::testing::Values(4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& info) { return "Hero" + std::to_string(info.param); });
