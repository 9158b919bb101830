/*
 * Steps a simulated clock and reads the loading curtain between steps: it closes, runs the load
 * callback, stays shut, plays the mascot's shock, opens, hides and then reports completion. The
 * Curtain fixture puts one curtain on a bare canvas with a fake skeleton of known shock length, so
 * the expected frames can be computed. Those frames are counted from the start of the runtime, so
 * the first test has to request the curtain before any step. GameCurtain runs the whole game scene
 * instead, for what depends on the shipped mascot and on the flow between levels.
 */
#include <gtest/gtest.h>

#include "Scene/CurtainLayout.h"
#include "engine/core/Time.h"
#include "engine/ui/Widgets.h"
#include "support/FakeSkeleton.h"
#include "support/GameSceneRun.h"

using testing_support::kFrame;
using testing_support::LogCapture;
using testing_support::TestRuntime;

namespace {

constexpr float kShock = 0.25f;  // the fake skeleton's "shock"
// The canvas of a 540 x 960 screen is 1080 layout units wide.
constexpr float kScreenWidth = 1080;
// The half-way readings below, 0.25 while closing and 0.5 while opening, put the shut end of both
// movements at 0; the image reads back this minimum there.
constexpr float kClosedPixel = engine::Image::kMinPixelsPerUnitMultiplier;

// Truncates, so a duration that is no whole number of frames rounds down.
int Frames(float seconds) { return static_cast<int>(seconds / kFrame); }

struct Curtain : ::testing::Test {
    TestRuntime t;
    // Members initialise in declaration order and the curtain is built on this canvas, so it must
    // stay above the curtain.
    engine::Canvas& canvas = engine::widgets::MakeCanvas("Canvas");
    UILoading& curtain = BuildCurtain(canvas.gameObject(), testing_support::FakeSkeleton());

    float Pixel() const { return curtain.bg->pixelsPerUnitMultiplier(); }
    float MascotX() const { return curtain.rectCharacter->anchoredPosition().x; }
    std::string Playing() const {
        engine::TrackEntry* entry = curtain.skeletonGraphic->skeletonAnimation()->state().GetCurrent(0);
        return entry ? entry->animation().name : "";
    }
    bool Shown() const { return curtain.gameObject().activeSelf(); }
    int64_t Frame() { return t.runtime.clock().frameCount; }
};

TEST_F(Curtain, ClosesLoadsWaitsThenOpensAsTheMascotRunsAcross) {
    int64_t loadedAt = -1, completedAt = -1;
    bool shownAtComplete = true;
    EXPECT_FALSE(Shown());
    curtain.Loading([&] { loadedAt = Frame(); },
                    [&] {
                        completedAt = Frame();
                        shownAtComplete = Shown();
                    });
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(curtain.IsLoading());
    EXPECT_EQ(Pixel(), 1);
    EXPECT_EQ(MascotX(), -kScreenWidth) << "off the left side";
    EXPECT_EQ(Playing(), "idle");

    t.Step(Frames(0.5f));
    EXPECT_FLOAT_EQ(Pixel(), 0.25f) << "eased out: (1 - 0.5)^2";
    EXPECT_EQ(MascotX(), -kScreenWidth) << "waits half a second";
    t.Step(Frames(0.125f));
    // The run starts at 0.5 s and takes 0.3 s, so 0.125 s into it the mascot stands at -1080 * (1
    // - 0.4167) = -630.
    EXPECT_NEAR(MascotX(), -kScreenWidth * (1 - 0.125f / 0.3f), 1e-2) << "runs in at an even pace";
    t.Step(Frames(0.25f));
    EXPECT_EQ(MascotX(), 0);

    t.Step(Frames(1) - Frames(0.875f) - 1);
    EXPECT_EQ(loadedAt, -1);
    t.Step(1);
    EXPECT_EQ(loadedAt, Frames(1));
    EXPECT_EQ(Pixel(), kClosedPixel);

    t.Step(Frames(2.5f) - Frames(1) - 1);
    EXPECT_EQ(Playing(), "idle");
    EXPECT_EQ(Pixel(), kClosedPixel) << "stays closed";
    t.Step(1);  // 2.5 s
    EXPECT_EQ(Playing(), "shock");
    t.Step(Frames(kShock));
    EXPECT_EQ(Playing(), "idle") << "idle follows the shock";
    EXPECT_EQ(MascotX(), 0);
    EXPECT_EQ(Pixel(), kClosedPixel);
    t.Step(1);
    EXPECT_GT(MascotX(), 0) << "the mascot leaves as the curtain starts opening";
    EXPECT_GT(Pixel(), kClosedPixel);

    t.Step(Frames(0.5f) - 1);
    EXPECT_EQ(MascotX(), kScreenWidth) << "off the right side";
    EXPECT_FLOAT_EQ(Pixel(), 0.5f) << "opens at an even pace";

    // 2.5 s until the opening, 0.25 s of shock and 1 s of opening make 3.75 s; the step below
    // stops one frame short, to catch a callback that comes early.
    int64_t end = Frames(UILoading::kOpenAt + kShock + UILoading::kOpenSeconds);
    EXPECT_EQ(curtain.CompleteAfter(), 3.75f);
    t.Step(static_cast<int>(end - Frame() - 1));
    EXPECT_EQ(completedAt, -1);
    t.Step(1);
    EXPECT_EQ(completedAt, end);
    EXPECT_FALSE(shownAtComplete) << "hidden before onComplete";
    EXPECT_EQ(Pixel(), 1);
    EXPECT_FALSE(curtain.IsLoading());
}

TEST_F(Curtain, ALongLoadFrameNeitherSkipsNorShortensTheOpening) {
    int64_t completedAt = -1;
    curtain.Loading(nullptr, [&] { completedAt = Frame(); });
    t.Step(Frames(1));
    // The clock then reads about 1.33 s, not 3 s, which is still short of the shock at 2.5 s.
    t.Step(1, 2.0f);  // the frame a long load held (the clock counts at most a third of a second)
    EXPECT_EQ(Playing(), "idle");
    int64_t shockAt = -1;
    double shockTime = 0;
    // The frame limit ends the loop if completion never comes, so a broken curtain fails the test
    // instead of hanging it.
    while (completedAt < 0 && Frame() < 1000) {
        t.Step();
        if (shockAt < 0 && Playing() == "shock") {
            shockAt = Frame();
            shockTime = engine::Time::RealTime();
        }
    }
    ASSERT_GT(shockAt, 0);
    EXPECT_GE(shockTime, UILoading::kOpenAt);
    EXPECT_LT(shockTime, UILoading::kOpenAt + kFrame);
    EXPECT_EQ(completedAt - shockAt, Frames(kShock + UILoading::kOpenSeconds)) << "the whole opening";
}

TEST_F(Curtain, ASecondRequestWhileOneRunsIsIgnored) {
    LogCapture log;
    std::vector<std::string> order;
    curtain.Loading([&] { order.push_back("load"); }, [&] { order.push_back("complete"); });
    t.StepSeconds(0.5f);
    curtain.Loading([&] { order.push_back("second load"); }, [&] { order.push_back("second complete"); });
    EXPECT_TRUE(log.Contains("Loading ignored"));
    t.StepSeconds(1);
    curtain.Loading([&] { order.push_back("third load"); }, nullptr);  // behind the closed curtain
    // This runs from 1.5 s to 5.25 s. A second request wrongly accepted at 0.5 s would complete at
    // 4.25 s, and a third accepted at 1.5 s would load at 2.5 s, so either would show up in the
    // order.
    t.StepSeconds(curtain.CompleteAfter());
    EXPECT_EQ(order, (std::vector<std::string>{"load", "complete"}));

    curtain.Loading(nullptr, nullptr);  // after the end a new cover runs, with no callbacks
    EXPECT_TRUE(curtain.IsLoading());
    t.StepSeconds(curtain.CompleteAfter());
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(curtain.IsLoading());
}

TEST_F(Curtain, EveryRequestStartsAfresh) {
    curtain.Loading(nullptr, nullptr);
    t.StepSeconds(curtain.CompleteAfter());
    curtain.Loading(nullptr, nullptr);
    // The first run left the mascot off the right side, so the new request has to put it back on
    // the left.
    EXPECT_EQ(MascotX(), -kScreenWidth);
    EXPECT_EQ(Pixel(), 1);
    EXPECT_EQ(Playing(), "idle");
    t.StepSeconds(1);
    EXPECT_EQ(Pixel(), kClosedPixel);
}

// The curtain in the game's scene, with the shipped mascot.
struct GameCurtain : ::testing::Test {
    testing_support::GameSceneRun run{5};
    GameCurtain() { run.t.StepSeconds(2); }
};

TEST_F(GameCurtain, OpensWhenTheFlowExpects) {
    // CompleteAfter includes the length of the mascot's shock. A shipped skeleton with another
    // shock length would make this constant wrong for the code that waits by it.
    EXPECT_EQ(run.ui().loadingUI->CompleteAfter(), UIManager::kCurtainOpened);
    EXPECT_EQ(UIManager::kCurtainClosed, UILoading::kCloseSeconds);
}

TEST_F(GameCurtain, ASecondPressThatLoadsALevelStartsNothingWhileTheLoadRuns) {
    int announced = 0;
    auto connection = LevelController::OnLoadLevel.Connect([&](LevelController&) { ++announced; });
    run.game().PlayLevel(4);
    run.t.StepSeconds(0.5f);
    run.game().PlayLevel(3);  // a second press on the win popup's button
    // Now 1.5 s after the first press: its load ran at 1 s, and a load started by the second press
    // would have run by now and left level 3. The curtain stays shut until 2.5 s, so the presses
    // below still fall behind it.
    run.t.StepSeconds(UIManager::kCurtainClosed);
    EXPECT_EQ(run.level().currentLevel(), 4);
    EXPECT_EQ(run.game().currentGameState(), GameState::Playing);
    run.game().Continue();  // the lose popup's other way out, pressed behind the curtain
    EXPECT_EQ(run.level().listTile.size(), 25u) << "the new board stays";
    run.game().PlayLevel(3);
    EXPECT_EQ(run.game().currentGameState(), GameState::Playing);

    run.t.StepSeconds(UIManager::kCurtainOpened);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(run.level().currentLevel(), 4);
    EXPECT_FALSE(run.ui().IsLoading());

    run.game().PlayLevel(3);  // once the load is over, a press works again
    EXPECT_TRUE(run.ui().IsLoading());
}

}  // namespace
