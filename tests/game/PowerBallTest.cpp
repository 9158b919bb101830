/*
 * Creates a ball from its registered template, changes its level and reads which of its look
 * objects are active. Levels count from 1 while the looks are indexed from 0, so level 1 activates
 * levels[0]. A level outside 1 to 3 leaves no look active.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Scene/BoardTemplates.h"
#include "Scripts/PowerBall.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {
struct LevelCase {
    int level;
    std::vector<bool> shown;
};

class PowerBallTest : public ::testing::TestWithParam<LevelCase> {
protected:
    TestRuntime t;
    PowerBall* ball = nullptr;

    // The template has to be registered before Load can find it, and the ball lives in this
    // fixture's own runtime.
    PowerBallTest() {
        RegisterBoardTemplates(t.runtime.resources(), GameData{});
        ball = engine::Instantiate(*t.runtime.resources().Load(kPowerBallTemplate))->GetComponent<PowerBall>();
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& look : ball->levels) shown.push_back(look->activeSelf());
        return shown;
    }
};
}  // namespace

TEST_P(PowerBallTest, ShowsExactlyTheLookOfItsLevel) {
    ball->ChangeLevel(2);  // from another level, so every case changes something
    ball->ChangeLevel(GetParam().level);
    EXPECT_EQ(Shown(), GetParam().shown);
}

// The last three cases lie just outside the range on both sides and below zero.
INSTANTIATE_TEST_SUITE_P(Levels, PowerBallTest,
                         ::testing::Values(LevelCase{1, {true, false, false}}, LevelCase{2, {false, true, false}},
                                           LevelCase{3, {false, false, true}}, LevelCase{0, {false, false, false}},
                                           LevelCase{4, {false, false, false}},
                                           LevelCase{-1, {false, false, false}}));

// ChangeLevel is not called here, so this checks the template's own starting state.
TEST(PowerBallLooks, AFreshBallShowsLevelOne) {
    TestRuntime t;
    RegisterBoardTemplates(t.runtime.resources(), GameData{});
    auto* ball = engine::Instantiate(*t.runtime.resources().Load(kPowerBallTemplate))->GetComponent<PowerBall>();
    ASSERT_EQ(ball->levels.size(), 3u);
    EXPECT_TRUE(ball->levels[0]->activeSelf());
    EXPECT_FALSE(ball->levels[1]->activeSelf());
}
