/*
 * Runs coroutine tasks under a test runtime and checks in which frame they start, resume, fail and
 * end. A task runs inside the call that starts it up to its first wait; after that the runtime
 * polls it once per frame, looking at its cancellation token before its condition. Results and
 * exceptions pass from an awaited task to the one awaiting it. An exception nobody catches is
 * logged and ends that task alone, except for cancellation, which ends it silently. Many tests put
 * the frame number into their log lines, so one comparison checks order and timing together.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Async.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/FrameMemory.h"
#include "support/FrameGuard.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::FrameGuard;
using testing_support::LogCapture;
using testing_support::TestRuntime;

// What a task refers to (logs, flags, a capturing lambda that is the task) is declared before the
// runtime in every test: the task's frame may live until the runtime ends.
namespace {

using Lines = std::vector<std::string>;

void Say(Lines& log, const std::string& text) { log.push_back(std::to_string(Time::FrameCount()) + " " + text); }

// Name and token are taken by value because the coroutine goes on after the caller's arguments are
// gone. The line is written before the wait, so even a token canceled beforehand gives one tick
// before the cancellation.
AsyncTask Ticks(Lines& log, std::string name, CancellationToken token) {
    try {
        while (true) {
            Say(log, name);
            co_await async::Yield(token);
        }
    } catch (const OperationCanceled&) {
        Say(log, name + " canceled");
    }
}

AsyncTask AwaitThenMark(std::function<Suspension()> wait, int64_t* resumedIn) {
    co_await wait();
    *resumedIn = Time::FrameCount();
}

Async<int> Doubled(int x) {
    co_await async::Yield();
    co_return 2 * x;
}
// Adds no frame of its own, as it goes on in the frame in which Doubled returns. For 20 that is 2
// * 20 + 1 = 41, one frame after the call.
Async<int> DoubledPlusOne(int x) { co_return co_await Doubled(x) + 1; }
Async<void> FailsNextFrame(std::string message) {
    co_await async::Yield();
    throw std::runtime_error(message);
}
AsyncTask UsesNestedTasks(Lines& log) {
    Say(log, "got " + std::to_string(co_await DoubledPlusOne(20)));
    try {
        co_await FailsNextFrame("inner");
    } catch (const std::runtime_error& e) {
        Say(log, std::string("caught ") + e.what());
    }
}

}  // namespace

TEST(Async, FireAndForgetRunsInsideTheCallThenOncePerFrame) {
    Lines log;
    TestRuntime t;
    t.Step(2);
    Ticks(log, "tick", {});
    EXPECT_EQ(log, (Lines{"2 tick"}));
    t.Step(2);
    EXPECT_EQ(log, (Lines{"2 tick", "3 tick", "4 tick"}));
}

namespace {
struct StartsTaskInUpdate : Component {
    Lines* log = nullptr;
    void Update() override {
        if (Time::FrameCount() == 1) Ticks(*log, "started in Update", {});
    }
};
}  // namespace

TEST(Async, TaskBegunInAnUpdateIsNextResumedInTheFollowingFrame) {
    Lines log;
    TestRuntime t;
    t.scene().CreateGameObject("o")->AddComponentWith<StartsTaskInUpdate>([&](auto& c) { c.log = &log; });
    t.Step(2);
    EXPECT_EQ(log, (Lines{"1 started in Update", "2 started in Update"}));
}

TEST(Async, WaitsLastAtLeastOneFrameAndCountGameTime) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<Suspension()> wait;
        int64_t frames;
    };
    const Case cases[] = {
        {"yield", 1, [] { return async::Yield(); }, 1},
        {"condition already met", 1, [] { return async::WaitUntil([] { return true; }); }, 1},
        {"delay 0", 1, [] { return async::Delay(0); }, 1},
        {"delay 0.5", 1, [] { return async::Delay(0.5f); }, 32},
        {"delay 0.5 at half speed", 0.5f, [] { return async::Delay(0.5f); }, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime t;
        Time::SetTimeScale(c.timeScale);
        t.Step(3);
        int64_t resumedIn = -1;
        AwaitThenMark(c.wait, &resumedIn);
        // Covers the longest case, 0.5 s at half speed, which takes 0.5 / 0.5 * 64 = 64 frames. A
        // task never resumed would leave -1, and -1 - 3 = -4 matches no case.
        t.Step(100);
        EXPECT_EQ(resumedIn - 3, c.frames);
    }
}

TEST(Async, ConditionIsPolledOncePerFrameAndCancellationIsCheckedFirst) {
    int polls = 0;
    bool met = false;
    std::optional<int64_t> metIn, canceledIn;
    auto waitCounting = [&](CancellationToken token) -> AsyncTask {
        try {
            co_await async::WaitUntil([&] { ++polls;
                return met; }, token);
            metIn = Time::FrameCount();
        } catch (const OperationCanceled&) {
            canceledIn = Time::FrameCount();
        }
    };
    TestRuntime t;
    CancellationTokenSource source;
    waitCounting(source.Token());
    EXPECT_EQ(polls, 0);
    t.Step(2);
    EXPECT_EQ(polls, 2);
    // Condition and cancellation are now both true for the same poll. The token is looked at
    // first, so the condition is not called a third time and the task is canceled, not completed.
    met = true;
    source.Cancel();
    EXPECT_FALSE(canceledIn);  // seen at the next poll, not at once
    t.Step();
    EXPECT_EQ(polls, 2);
    EXPECT_EQ(canceledIn, 3);
    EXPECT_FALSE(metIn);
}

TEST(Async, CancellationEndsTheWaitAtTheNextPollOrAtOnceWhenAlreadyCanceled) {
    Lines log;
    TestRuntime t;
    CancellationTokenSource source;
    Ticks(log, "A", source.Token());
    t.Step();
    source.Cancel();
    // Runs inside the call up to its wait, which throws at once because the token is already
    // canceled, so both lines bear frame 1. "A" was suspended before the cancellation and notices
    // it in frame 2.
    Ticks(log, "late", source.Token());
    EXPECT_EQ(log, (Lines{"0 A", "1 A", "1 late", "1 late canceled"}));
    t.Step(2);
    EXPECT_EQ(log, (Lines{"0 A", "1 A", "1 late", "1 late canceled", "2 A canceled"}));
}

TEST(Async, UncaughtCancellationEndsTheTaskSilently) {
    bool ended = false;
    bool resumed = false;
    LogCapture capture;
    auto task = [&](CancellationToken token) -> AsyncTask {
        FrameGuard guard{&ended};
        // At 10 s the wait cannot run out in the two frames stepped, so it is the cancellation
        // that ends the task. The exception leaves the coroutine uncaught and, unlike others, is
        // not logged.
        co_await async::Delay(10, token);
        resumed = true;
    };
    TestRuntime t;
    CancellationTokenSource source;
    task(source.Token());
    t.Step();
    source.Cancel();
    t.Step();
    EXPECT_TRUE(ended);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(capture.lines.empty());
}

TEST(Async, AwaitedTasksReturnValuesAndPassExceptionsUp) {
    Lines log;
    auto forgotten = [&]() -> Async<void> {
        co_await async::Yield();
        Say(log, "forgotten task ran");
    };
    TestRuntime t;
    // Starts in frame 0 and suspends in Doubled. Frame 1 carries 41 up through two awaits and goes
    // straight on into FailsNextFrame, which throws in frame 2; returning through a nested task
    // costs no extra frame.
    UsesNestedTasks(log);
    EXPECT_TRUE(log.empty());
    t.Step(3);
    EXPECT_EQ(log, (Lines{"1 got 41", "2 caught inner"}));

    forgotten().Forget();
    t.Step();
    EXPECT_EQ(log.back(), "4 forgotten task ran");
}

namespace {

// A wave whose end raises the win, which stops spawning: cancels, disposes and drops the source of
// the very task that is raising it.
struct WaveRunner {
    Lines& log;
    std::optional<CancellationTokenSource> source;

    void StartSpawning() {
        StopSpawning();
        source.emplace();
        RunWave(source->Token());
    }
    void StopSpawning() {
        if (!source) return;
        // Cancel must come before Dispose. On a disposed source it no longer reaches the tokens,
        // and the task would not be told to end.
        source->Cancel();
        source->Dispose();
        source.reset();
    }
    AsyncTask RunWave(CancellationToken token) {
        co_await async::Yield(token);
        StopSpawning();
        Say(log, "=== ALL WAVES COMPLETE ===");
        // The token is canceled by now, so this wait throws at once and the task ends in frame 1
        // without an entry in the runtime's log. The token was passed by value and still works
        // after the source has been reset.
        co_await async::Yield(token);
        Say(log, "never");
    }
};

}  // namespace

TEST(Async, TaskSurvivesItsSourceBeingCanceledDisposedAndDestroyedFromInside) {
    Lines log;
    LogCapture capture;
    TestRuntime t;
    WaveRunner runner{log};
    runner.StartSpawning();
    t.Step(3);
    EXPECT_EQ(log, (Lines{"1 === ALL WAVES COMPLETE ==="}));
    EXPECT_FALSE(runner.source);
    EXPECT_TRUE(capture.lines.empty());
}

TEST(Async, TokenOutlivesItsSourceAndKeepsItsState) {
    Lines log;
    TestRuntime t;
    CancellationToken kept, keptCanceled;
    {
        CancellationTokenSource live, canceled;
        kept = live.Token();
        keptCanceled = canceled.Token();
        canceled.Cancel();
        // Goes on ticking after the block ends, because destroying a source that was not canceled
        // leaves its tokens uncanceled.
        Ticks(log, "kept", kept);
    }
    EXPECT_FALSE(kept.IsCancellationRequested());
    EXPECT_TRUE(keptCanceled.IsCancellationRequested());
    t.Step(2);
    EXPECT_EQ(log, (Lines{"0 kept", "1 kept", "2 kept"}));

    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
    CancellationTokenSource disposed;
    CancellationToken beforeDispose = disposed.Token();
    disposed.Dispose();
    disposed.Cancel();
    EXPECT_FALSE(beforeDispose.IsCancellationRequested());
}

TEST(Async, DestroyTokenEndsTheWaitBeforeItsConditionTouchesFreedObjects) {
    bool ended = false;
    bool returned = false;
    // The condition reads the effect, which is freed with the enemy at the end of the frame.
    auto waitForEffect = [&](GameObject* fx, CancellationToken token) -> AsyncTask {
        FrameGuard guard{&ended};
        // Holds the effect as a bare pointer, which nothing resets when the effect is freed. The
        // wait relies on the token being checked before the condition within the same poll.
        co_await async::WaitUntil([fx] { return !fx->activeSelf(); }, token);
        returned = true;
    };
    TestRuntime t;
    GameObject* enemy = t.scene().CreateGameObject("enemy");
    GameObject* effect = t.scene().CreateGameObject("effect", enemy);
    waitForEffect(effect, CancellationToken::OnDestroy(*enemy));
    CancellationToken token = CancellationToken::OnDestroy(*enemy);
    EXPECT_EQ(enemy->components().size(), 1u);  // one watcher for both tokens

    t.Step(2);
    t.scene().Destroy(enemy);
    t.Step(3);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(ended);
    EXPECT_FALSE(returned);
}

TEST(Async, DestroyTokenIgnoresPooledLivesAndIsCanceledForADeadObject) {
    TestRuntime t;
    GameObject* pooled = t.scene().CreateGameObject("pooled");
    CancellationToken token = CancellationToken::OnDestroy(*pooled);
    pooled->StartNewLife();
    pooled->SetActive(false);
    t.Step();
    EXPECT_FALSE(token.IsCancellationRequested());

    GameObject* dying = t.scene().CreateGameObject("dying");
    t.scene().Destroy(dying);
    // No step is taken here. The object is still waiting for its removal, yet a token asked for
    // now comes out canceled, so a wait begun with it would end at once.
    EXPECT_TRUE(CancellationToken::OnDestroy(*dying).IsCancellationRequested());
}

TEST(Async, UncaughtExceptionIsLoggedAndEndsOnlyThatTask) {
    Lines log;
    LogCapture capture;
    TestRuntime t;
    auto throwing = [](bool atOnce) -> AsyncTask {
        if (!atOnce) co_await async::Yield();
        throw std::runtime_error(atOnce ? "in the call" : "next frame");
    };
    throwing(true);
    throwing(false);
    // A temporary lambda will do because it captures nothing: the token is a parameter and lives
    // in the coroutine's frame. The condition states its bool result because a body that only
    // throws would be deduced as void.
    [](CancellationToken token) -> AsyncTask {
        co_await async::WaitUntil([]() -> bool { throw std::logic_error("bad condition"); }, token);
    }({});
    Ticks(log, "tick", {});
    t.Step(2);
    std::vector<std::string> errors;
    for (const auto& line : capture.lines)
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    EXPECT_EQ(errors, (std::vector<std::string>{"Async task ended by an uncaught exception: in the call",
                                                "Async task ended by an uncaught exception: next frame",
                                                "Async task ended by an uncaught exception: bad condition"}));
    EXPECT_EQ(log.back(), "2 tick");
}

namespace {

// Counts the frame time only while the game is not paused.
Async<void> DelayPauseAware(const bool& paused, float seconds, CancellationToken token) {
    float timer = 0;
    // The test comes before the wait, so 0 seconds returns without giving up a frame. Otherwise
    // the time of the resuming frame is added after the wait, and the pause flag, taken by
    // reference, is read anew each time.
    while (timer < seconds) {
        co_await async::Yield(token);
        if (!paused) timer += Time::DeltaTime();
    }
}

AsyncTask WaveStart(Lines& log, const bool& paused, CancellationToken token) {
    co_await DelayPauseAware(paused, 2.0f, token);
    Say(log, "wave start");
    co_await DelayPauseAware(paused, 0, token);
    Say(log, "no delay");
}

}  // namespace

TEST(Async, PauseAwareDelayCountsOnlyUnpausedFrames) {
    Lines log, canceledLog;
    bool paused = false;
    TestRuntime t;
    CancellationTokenSource source;
    WaveStart(log, paused, {});
    WaveStart(canceledLog, paused, source.Token());
    // These 64 frames count, the next 10 do not, and 63 more bring the sum to 127/64 s, just short
    // of 2 s. The single step at the end is the 128th counted frame and frame 138 overall: 64 + 10
    // + 63 + 1.
    t.Step(64);
    paused = true;
    t.Step(10);
    paused = false;
    source.Cancel();
    t.Step(63);
    EXPECT_TRUE(log.empty());
    t.Step();
    EXPECT_EQ(log, (Lines{"138 wave start", "138 no delay"}));
    EXPECT_TRUE(canceledLog.empty());
}

TEST(Async, ClearDestroysSuspendedTasksWithoutResumingThem) {
    bool outerEnded = false, innerEnded = false, resumed = false;
    auto inner = [&]() -> Async<void> {
        FrameGuard guard{&innerEnded};
        co_await async::WaitUntil([] { return false; });
    };
    auto outer = [&]() -> AsyncTask {
        FrameGuard guard{&outerEnded};
        co_await inner();
        resumed = true;
    };
    TestRuntime t;
    outer();
    t.Step();
    // Destroying the frames runs the destructors of their locals, which sets both flags, but not
    // the code after the waits.
    t.runtime.async().Clear();
    EXPECT_TRUE(innerEnded);
    EXPECT_TRUE(outerEnded);
    t.Step(2);
    EXPECT_FALSE(resumed);
}

TEST(AsyncTeardown, EndingTheRuntimeDestroysSuspendedTasks) {
    bool ended = false;
    auto task = [&]() -> AsyncTask {
        FrameGuard guard{&ended};
        // 100 s would take 6400 frames and one is stepped, so the task is still suspended when the
        // runtime goes.
        co_await async::Delay(100);
    };
    {
        TestRuntime t;
        task();
        t.Step();
    }
    EXPECT_TRUE(ended);
}

// Frames of one size class share their memory once freed; other classes and large frames do not.
TEST(AsyncFrameMemory, AFreedFrameServesTheNextOfItsSizeClass) {
    using namespace frame_memory;
    // kStep + 1 rounds up to the class that ends at 2 * kStep, so both sizes draw on the same
    // freed block.
    void* first = Allocate(kStep + 1);
    Free(first, kStep + 1);
    void* sameClass = Allocate(2 * kStep);
    EXPECT_EQ(sameClass, first);
    void* whileTaken = Allocate(kStep + 1);
    EXPECT_NE(whileTaken, first) << "a block is lent to one frame at a time";
    void* smaller = Allocate(kStep);
    Free(smaller, kStep);
    void* large = Allocate(kLargest + 1);
    EXPECT_NE(large, smaller);
    Free(large, kLargest + 1);
    // A size of 1 belongs to the class that ends at kStep. It gets the small block back although
    // the large one was freed later.
    EXPECT_EQ(Allocate(1), smaller);
    Free(smaller, 1);
    Free(whileTaken, kStep + 1);
    // first and sameClass are the same block, so it is given back once, under the size of its
    // latest allocation.
    Free(sameClass, 2 * kStep);
}

// The memory of ended tasks serves the next ones, which run as tasks always do.
TEST(AsyncFrameMemory, TasksStartedAfterOthersEndedRunFromTheStart) {
    Lines log;
    TestRuntime t;
    for (int round = 0; round < 3; ++round) {
        CancellationTokenSource source;
        for (int i = 0; i < 4; ++i) Ticks(log, std::to_string(round) + "." + std::to_string(i), source.Token());
        t.Step();
        source.Cancel();
        t.Step();
    }
    EXPECT_EQ(log.size(), 3u * 4 * 3) << "each task ticked at its start and the next frame, then was cancelled";
    // Six frames have passed, two per round, and the tasks are resumed in the order they were
    // started, so the last line is "6 2.3 canceled".
    EXPECT_EQ(log.back(), std::to_string(Time::FrameCount()) + " 2.3 canceled");
}
