/*
 * Checks the timers made by Helper::CreateCounter and the ImmortalObject that ticks them, frame by
 * frame. The runner is created on first use; a step ticks its counters in list order and then
 * raises OnUpdate. A finished or cancelled counter stays in the list and is handed out again, so a
 * pointer kept by an earlier holder can come to stand for a different timer. The list and the
 * Instance reference are static, so a test sets up its own TestRuntime before it touches Helper.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Common/Helper.h"
#include "Scripts/Common/ImmortalObject.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

using Immortal::ImmortalObject;
using testing_support::kFrame;
using testing_support::TestRuntime;

TEST(Runner, IsMadeOnFirstUseAsAPersistentSceneObject) {
    TestRuntime t;
    EXPECT_EQ(t.scene().Find("ImmortalObject"), nullptr);
    ImmortalObject& runner = Helper::Object();
    EXPECT_EQ(&runner.gameObject(), t.scene().Find("ImmortalObject"));
    EXPECT_TRUE(runner.gameObject().IsPersistent());
    EXPECT_EQ(ImmortalObject::Instance.Get(), &runner);
    EXPECT_EQ(&Helper::Object(), &runner);
    // A count of one shows that the repeated Helper::Object() calls did not add a second runner.
    EXPECT_EQ(t.scene().ObjectCount(), 1u);
}

TEST(Runner, ADestroyedRunnerIsReplacedAndItsCountersAreDropped) {
    TestRuntime t;
    int calls = 0;
    auto old = Helper::CreateCounter(2 * kFrame, [&] { ++calls; });
    ImmortalObject* first = &Helper::Object();
    t.scene().Destroy(&first->gameObject());
    t.Step();

    ImmortalObject& second = Helper::Object();
    EXPECT_NE(ImmortalObject::Instance.Get(), nullptr);
    EXPECT_EQ(ImmortalObject::Instance.Get(), &second);
    // The list is static and would otherwise carry the old counters over to the new runner.
    EXPECT_TRUE(ImmortalObject::counters.empty());
    // Ten frames are far more than the two the old counter was given, so zero calls means that it
    // is no longer ticked.
    t.Step(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(old->IsActive);  // the holder keeps a valid object that nothing ticks
    EXPECT_NE(Helper::CreateCounter(1, nullptr), old);
}

TEST(Counter, CompletesOnceWhenItsTimeRunsOut) {
    TestRuntime t;
    int calls = 0;
    auto counter = Helper::CreateCounter(4 * kFrame, [&] { ++calls; });
    EXPECT_TRUE(counter);
    EXPECT_TRUE(counter->IsActive);
    t.Step(3);
    EXPECT_EQ(calls, 0);
    // Three of the four frames are spent, so one is left. The fourth step brings the timer to zero
    // or, through rounding, slightly below, which is why the later check is "at most zero".
    EXPECT_FLOAT_EQ(counter->Timer, kFrame);
    t.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(counter->IsActive);
    EXPECT_LE(counter->Timer, 0.0f);
    t.Step(5);
    EXPECT_EQ(calls, 1);
}

TEST(Counter, ZeroNegativeOrNaNDurationCompletesOnTheFirstTick) {
    // NaN is listed because comparisons such as "duration <= 0" are false for it, so a plain range
    // check would let it through and the timer would never be seen to run out.
    for (float duration : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(duration);
        TestRuntime t;
        int calls = 0;
        auto counter = Helper::CreateCounter(duration, [&] { ++calls; });
        // Such durations are replaced by a tiny positive time, far shorter than a frame. The
        // counter therefore starts active and completes on a tick, not inside CreateCounter.
        EXPECT_FLOAT_EQ(counter->Timer, 0.000001f);
        EXPECT_TRUE(counter->IsActive);
        t.Step();
        EXPECT_EQ(calls, 1);
        t.Step(3);
        EXPECT_EQ(calls, 1);
    }
}

TEST(Counter, PausedCounterHoldsItsTimeAndResumes) {
    TestRuntime t;
    int calls = 0;
    auto counter = Helper::CreateCounter(3 * kFrame, [&] { ++calls; });
    t.Step();
    counter->IsPause = true;
    t.Step(20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(counter->IsActive);
    // One of the three frames was used before the pause, and the twenty paused steps take nothing.
    // After resuming, the first step leaves one frame and the second completes the counter.
    EXPECT_FLOAT_EQ(counter->Timer, 2 * kFrame);
    // Paused but active: never handed to anyone else.
    EXPECT_NE(Helper::CreateCounter(1, nullptr), counter);

    counter->IsPause = false;
    t.Step();
    EXPECT_EQ(calls, 0);
    t.Step();
    EXPECT_EQ(calls, 1);
}

TEST(Counter, CancelledCounterNeverCompletesAndIsReusedBySharingTheObject) {
    TestRuntime t;
    int firstCalls = 0;
    int secondCalls = 0;
    auto first = Helper::CreateCounter(2 * kFrame, [&] { ++firstCalls; });
    t.Step();
    first->Cancel();
    EXPECT_FALSE(first->IsActive);
    EXPECT_EQ(first->Timer, 0.0f);
    t.Step(5);
    EXPECT_EQ(firstCalls, 0);

    auto second = Helper::CreateCounter(1.0f, [&] { ++secondCalls; });
    EXPECT_EQ(second, first);  // the earlier holder now sees the new timer
    EXPECT_TRUE(first->IsActive);
    EXPECT_FLOAT_EQ(first->Timer, 1.0f);
    // Still one entry: the cancelled counter was reused and nothing was appended.
    EXPECT_EQ(ImmortalObject::counters.size(), 1u);

    t.StepSeconds(1.0f);
    EXPECT_EQ(firstCalls, 0);  // the set-up replaced the earlier subscriber
    EXPECT_EQ(secondCalls, 1);
}

TEST(Counter, CreatingAfterCompletionReusesTheFirstFreeCounterInOrder) {
    TestRuntime t;
    auto a = Helper::CreateCounter(kFrame, nullptr);
    auto b = Helper::CreateCounter(kFrame, nullptr);
    auto c = Helper::CreateCounter(10, nullptr);
    t.Step();
    // One step finished a and b, while c is still running. The next two requests take a and then
    // b, which makes all three busy again, so d is appended as the fourth entry.
    EXPECT_EQ(Helper::CreateCounter(1, nullptr), a);
    EXPECT_EQ(Helper::CreateCounter(1, nullptr), b);
    auto d = Helper::CreateCounter(1, nullptr);
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    EXPECT_NE(d, c);
    EXPECT_EQ(ImmortalObject::counters.size(), 4u);
}

// A completion callback that creates counters: the first gets the counter that has just finished
// (it waits for the next frame, its entry having been ticked); the second is appended and ticks in
// the same frame.
TEST(Counter, CountersCreatedByACompletionCallback) {
    TestRuntime t;
    std::vector<std::string> log;
    std::shared_ptr<Helper::Counter> reused;
    std::shared_ptr<Helper::Counter> appended;
    auto first = Helper::CreateCounter(0, [&] {
        log.push_back("first");
        // The finished counter is already inactive when its callback runs, so this call gets that
        // same counter and replaces its subscriber while the old one is still executing. The rest
        // of the lambda must still run.
        reused = Helper::CreateCounter(0, [&] { log.push_back("reused"); });
        appended = Helper::CreateCounter(0, [&] { log.push_back("appended"); });
    });
    Helper::Object().OnUpdate.Add([&](float) { log.push_back("update"); });

    // The list grows while it is being ticked, so the loop has to cope with an append and also
    // reach the new entry in the same pass.
    t.Step();
    EXPECT_EQ(reused, first);
    EXPECT_NE(appended, first);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "appended", "update"}));
    log.clear();
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"reused", "update"}));
}

TEST(Runner, TicksCountersInCreationOrderWithTheScaledFrameTime) {
    TestRuntime t;
    std::vector<std::string> log;
    std::vector<float> updates;
    auto slow = Helper::CreateCounter(kFrame, [&] { log.push_back("a"); });
    auto fast = Helper::CreateCounter(kFrame / 2, [&] { log.push_back("b"); });
    Helper::Object().OnUpdate.Add([&](float delta) { updates.push_back(delta); });
    // The scale applies to the ticks and not to the stored durations. At 0.5 a step takes off half
    // a frame, so the half-frame counter ends on the first step and the full-frame one on the
    // second.
    engine::Time::SetTimeScale(0.5f);

    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_FLOAT_EQ(slow->Timer, kFrame / 2);
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(updates, (std::vector<float>{kFrame / 2, kFrame / 2}));

    // Both complete in one frame: callbacks run in creation order.
    log.clear();
    // The returned pointers are dropped on purpose: the runner's list keeps the counters alive.
    // Both earlier counters are finished, so these two reuse them in list order.
    Helper::CreateCounter(kFrame / 2, [&] { log.push_back("a"); });
    Helper::CreateCounter(kFrame / 2, [&] { log.push_back("b"); });
    t.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Runner, RunsRoutinesThatOutliveTheirCaller) {
    TestRuntime t;
    int steps = 0;
    engine::GameObject* caller = t.scene().CreateGameObject("caller");
    // The count is passed as a parameter and not captured, because a coroutine reaches captures
    // through the lambda object and does not keep that object alive.
    auto count = [](int& steps) -> engine::Routine {
        for (;;) {
            ++steps;
            co_await engine::NextFrame{};
        }
    };
    Helper::StartCoroutine(count(steps));
    EXPECT_EQ(steps, 1) << "the first step runs inside the call";
    EXPECT_NE(t.scene().Find("ImmortalObject"), nullptr);
    t.scene().Destroy(caller);
    t.Step(3);
    // One step inside the StartCoroutine call plus three frames gives 4. Destroying the caller
    // takes nothing away, as the routine runs on the runner.
    EXPECT_EQ(steps, 4);
}
