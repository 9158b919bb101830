/*
 * Checks coroutines that components own and the runtime resumes frame by frame. Starting one runs
 * it at once up to its first wait, and later steps of the runtime carry it on until it ends,
 * throws, is stopped or loses its owner. The host component offers small routines that write lines
 * stamped with the frame, so order and timing can be compared as text. Guards inside the coroutine
 * frames set a flag on destruction, which shows that a stopped routine is really released and not
 * merely left asleep.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Routine.h"
#include "support/FrameGuard.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::FrameGuard;
using testing_support::LogCapture;
using testing_support::TestRuntime;

namespace {

using Lines = std::vector<std::string>;

// Writes "<frame> <text>" lines to a log that outlives it.
struct Host : Component {
    // Has to be set before a routine writes a line, because Say uses it unchecked.
    Lines* log = nullptr;
    RoutineHandle self;
    bool destroyInUpdate = false;
    bool startInUpdate = false;
    bool* ticksDestroyed = nullptr;

    void Say(const std::string& text) { log->push_back(std::to_string(Time::FrameCount()) + " " + text); }
    // The start flag is cleared after use, so a routine is started in one Update and not again in
    // the next.
    void Update() override {
        if (startInUpdate) StartCoroutine(Ticks("started in Update", ticksDestroyed));
        startInUpdate = false;
        if (destroyInUpdate) Destroy(&gameObject());
    }

    // The name is taken by value because the coroutine frame keeps its own copy; a reference to a
    // temporary would dangle after the first wait. The guard is a local of the body, so it comes
    // into being when the body first runs.
    Routine Ticks(std::string name, bool* destroyed) {
        FrameGuard guard{destroyed};
        while (true) {
            Say(name);
            co_await NextFrame{};
        }
    }
    Routine Once(std::string name, bool* destroyed) {
        FrameGuard guard{destroyed};
        Say(name);
        // Makes the function a coroutine, since it has no other co_ keyword.
        co_return;
    }
    // Writes the frame in which the wait ended and nothing else, so it also works on a host
    // without a log.
    template <class Wait>
    Routine AwaitThenMark(Wait wait, int64_t* resumedIn) {
        co_await wait;
        *resumedIn = Time::FrameCount();
    }
    Routine Child(std::string name, int frames) {
        Say(name + " begins");
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        Say(name + " ends");
    }
    Routine Parent() {
        Say("parent begins");
        co_await Child("child", 2);
        Say("parent goes on");
        co_await NextFrame{};
        Say("parent ends");
    }
    // Waits on a routine that does not end, which keeps two frames suspended, one inside the
    // other.
    Routine Awaiting(bool* outerDestroyed, bool* innerDestroyed) {
        FrameGuard guard{outerDestroyed};
        co_await Ticks("inner", innerDestroyed);
    }
    Routine Failing(std::string message) {
        // Puts the throw into a later frame, so it happens on a resume and not inside the start
        // call.
        co_await NextFrame{};
        throw std::runtime_error(message);
    }
    Routine CatchingParent() {
        try {
            co_await Failing("child failed");
        } catch (const std::runtime_error& e) {
            Say(std::string("caught ") + e.what());
        }
    }
    // Lets a case act on the owner while the routine itself is running. The line right after the
    // act must still be written, so the owner has to stay usable until the next wait; the line
    // after that wait must not appear.
    Routine ActThenWait(std::function<void(Host&)> act, bool* destroyed) {
        FrameGuard guard{destroyed};
        co_await NextFrame{};
        act(*this);
        Say("after act");
        co_await NextFrame{};
        Say("never");
    }
    Routine Starter(bool* destroyed) {
        co_await NextFrame{};
        Say("A starts B");
        StartCoroutine(Ticks("B", destroyed));
        Say("A after start");
    }
};

struct RoutineFixture : ::testing::Test {
    // Before the runtime: the routines' guards write these when the runtime ends.
    Lines log;
    bool destroyed = false, otherDestroyed = false;
    TestRuntime t;
    GameObject* object = t.scene().CreateGameObject("host");
    Host* host = object->AddComponentWith<Host>([this](Host& h) { h.log = &log; });
};

}  // namespace

TEST_F(RoutineFixture, FirstStepRunsInsideTheStartCallThenOncePerFrame) {
    t.Step(2);
    RoutineHandle handle = host->StartCoroutine(host->Ticks("tick", &destroyed));
    // The first line is already there when the start call returns, stamped with the frame of the
    // call.
    EXPECT_EQ(log, (Lines{"2 tick"}));
    EXPECT_TRUE(handle);
    t.Step(2);
    EXPECT_EQ(log, (Lines{"2 tick", "3 tick", "4 tick"}));
}

TEST_F(RoutineFixture, ARoutineOverInItsFirstStepIsGoneAtOnceAndStoppingItChangesNothing) {
    RoutineHandle once = host->StartCoroutine(host->Once("once", &destroyed));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(once);
    RoutineHandle ticking = host->StartCoroutine(host->Ticks("tick", &otherDestroyed));
    // Stopping a routine that is over must not hit the one started after it, which therefore has
    // to write again in frame 1.
    host->StopCoroutine(once);
    t.Step();
    EXPECT_EQ(log, (Lines{"0 once", "0 tick", "1 tick"}));
    EXPECT_TRUE(ticking);
}

TEST_F(RoutineFixture, RoutineStartedInAnUpdateIsNextResumedInTheFollowingFrame) {
    host->startInUpdate = true;
    host->ticksDestroyed = &destroyed;
    // The first line is written during the Update of frame 1. The routines resumed later in that
    // frame must leave the new one out, or "1" would appear twice.
    t.Step(2);
    EXPECT_EQ(log, (Lines{"1 started in Update", "2 started in Update"}));
}

TEST_F(RoutineFixture, RoutinesResumeInStartOrderAndOneStartedDuringStepWaitsForTheNextFrame) {
    host->StartCoroutine(host->Starter(&destroyed));
    host->StartCoroutine(host->Ticks("C", &destroyed));
    log.clear();
    t.Step(2);
    // B's first step is nested inside A's start call, so its line falls between the two lines of
    // A. In frame 2 A is over, and C comes before B because it was started earlier.
    EXPECT_EQ(log, (Lines{"1 A starts B", "1 B", "1 A after start", "1 C", "2 C", "2 B"}));
}

TEST(Routine, WaitsLastAtLeastOneFrameAndCountTheirClock) {
    struct Case {
        const char* name;
        float timeScale;
        std::function<Routine(Host&, int64_t*)> start;
        int64_t frames;
    };
    // The seconds are captured by value, as the returned function is called after this one has
    // ended.
    auto game = [](float s) { return [s](Host& h, int64_t* at) { return h.AwaitThenMark(WaitForSeconds{s}, at); }; };
    auto real = [](float s) {
        return [s](Host& h, int64_t* at) { return h.AwaitThenMark(WaitForSecondsRealtime{s}, at); };
    };
    // A frame lasts 1/64 s, so 0.1 s is 6.4 frames and ends on the 7th. At half speed a frame adds
    // 1/128 s of game time, so 0.5 s takes 64 frames, while the real-time wait still takes 32.
    const Case cases[] = {
        {"next frame", 1, [](Host& h, int64_t* at) { return h.AwaitThenMark(NextFrame{}, at); }, 1},
        {"0 s", 1, game(0), 1},
        {"one frame's time", 1, game(1.0f / 64), 1},
        {"0.5 s", 1, game(0.5f), 32},
        {"0.1 s ends on the first frame past it", 1, game(0.1f), 7},
        {"0.5 s at half speed", 0.5f, game(0.5f), 64},
        {"0.5 s real time at half speed", 0.5f, real(0.5f), 32},
        {"0 s real time", 1, real(0), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRuntime run;
        // This host gets no log, which works because the routine used here does not write lines.
        Host* h = run.scene().CreateGameObject("h")->AddComponent<Host>();
        Time::SetTimeScale(c.timeScale);
        // Starting in frame 3 keeps the length of the wait apart from the frame number.
        run.Step(3);
        int64_t resumedIn = -1;
        h->StartCoroutine(c.start(*h, &resumedIn));
        EXPECT_EQ(resumedIn, -1);
        // Longer than the longest wait in the table, 64 frames, so each case has finished.
        run.Step(100);
        EXPECT_EQ(resumedIn - 3, c.frames);
    }
}

TEST_F(RoutineFixture, ConditionsArePolledOncePerFrameFromTheNextFrame) {
    int polls = 0;
    bool flag = false;
    int64_t untilAt = -1, whileAt = -1;
    host->StartCoroutine(host->AwaitThenMark(WaitUntil{[&] { ++polls;
        return flag; }}, &untilAt));
    host->StartCoroutine(host->AwaitThenMark(WaitWhile{[&] { return !flag; }}, &whileAt));
    // The condition is not asked in the start call, even though the routine has already reached
    // its wait.
    EXPECT_EQ(polls, 0);
    t.Step(3);
    EXPECT_EQ(polls, 3);
    flag = true;
    t.Step(3);
    // Frame 4 is the first poll that finds the flag set; the two frames after it add none, because
    // a fulfilled condition is dropped.
    EXPECT_EQ(polls, 4);
    EXPECT_EQ(untilAt, 4);
    EXPECT_EQ(whileAt, 4);
}

TEST_F(RoutineFixture, NestedRoutineRunsAtOnceAndItsAwaiterGoesOnInTheFrameItEnds) {
    RoutineHandle handle = host->StartCoroutine(host->Parent());
    EXPECT_EQ(log, (Lines{"0 parent begins", "0 child begins"}));
    t.Step(3);
    // The child waits two frames from frame 0 and ends in frame 2. Its awaiter goes on in that
    // same frame and needs one more for its own wait.
    EXPECT_EQ(log, (Lines{"0 parent begins", "0 child begins", "2 child ends", "2 parent goes on", "3 parent ends"}));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineFixture, ExceptionOfANestedRoutineReachesItsAwaiter) {
    LogCapture capture;
    host->StartCoroutine(host->CatchingParent());
    t.Step();
    EXPECT_EQ(log, (Lines{"1 caught child failed"}));
    // An exception caught by the awaiting routine counts as handled, so no error line is logged.
    EXPECT_TRUE(capture.lines.empty());
}

TEST_F(RoutineFixture, UncaughtExceptionEndsOnlyThatRoutineWithAnErrorLine) {
    LogCapture capture;
    RoutineHandle failing = host->StartCoroutine(host->Failing("boom"));
    host->StartCoroutine(host->Ticks("tick", &destroyed));
    t.Step(2);
    EXPECT_FALSE(failing);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].level, LogLevel::Error);
    EXPECT_EQ(capture.lines[0].text, "Routine ended by an uncaught exception: boom");
    // The failing routine was started first and throws before this one's turn in frame 1, so the
    // error must not cut short the resuming of the others.
    EXPECT_EQ(log.back(), "2 tick");
}

TEST_F(RoutineFixture, StopOneStopsOnlyThatOneAndOnlyThroughItsOwner) {
    bool& aDestroyed = destroyed;
    bool& bDestroyed = otherDestroyed;
    RoutineHandle a = host->StartCoroutine(host->Ticks("A", &aDestroyed));
    RoutineHandle b = host->StartCoroutine(host->Ticks("B", &bDestroyed));
    host->StopCoroutine(a);
    // The frame is released within the stop call, not at the next step.
    EXPECT_TRUE(aDestroyed);
    EXPECT_FALSE(a);

    Host* other = t.scene().CreateGameObject("other")->AddComponentWith<Host>([this](Host& h) { h.log = &log; });
    // Another component cannot stop a routine it does not own, even with a valid handle, so B
    // still writes in frame 1.
    other->StopCoroutine(b);
    log.clear();
    t.Step();
    EXPECT_EQ(log, (Lines{"1 B"}));

    host->StopAllCoroutines();
    EXPECT_TRUE(bDestroyed);
    EXPECT_FALSE(b);
    t.Step();
    EXPECT_EQ(log, (Lines{"1 B"}));
}

TEST(Routine, OwnerLeavingStopsItsRoutinesForGood) {
    struct Case {
        const char* name;
        std::function<void(TestRuntime&, GameObject*, Host*)> leave;
        std::function<void(GameObject*, Host*)> comeBack;
    };
    // A way back is given where the owner can return. Its routines stay stopped even then; coming
    // back does not revive them.
    const Case cases[] = {
        {"component disabled", [](TestRuntime&, GameObject*, Host* h) { h->SetEnabled(false); },
         [](GameObject*, Host* h) { h->SetEnabled(true); }},
        {"object deactivated", [](TestRuntime&, GameObject* o, Host*) { o->SetActive(false); },
         [](GameObject* o, Host*) { o->SetActive(true); }},
        {"pooled life ended", [](TestRuntime&, GameObject* o, Host*) { o->StartNewLife(); }, nullptr},
        {"component destroyed", [](TestRuntime& run, GameObject*, Host* h) { run.scene().Destroy(h); }, nullptr},
        {"object destroyed", [](TestRuntime& run, GameObject* o, Host*) { run.scene().Destroy(o); }, nullptr},
        {"object destroyed in an Update of the frame", [](TestRuntime&, GameObject*, Host* h) { h->destroyInUpdate = true; },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        bool destroyed = false;
        TestRuntime run;
        GameObject* o = run.scene().CreateGameObject("o");
        Host* h = o->AddComponentWith<Host>([&](Host& x) { x.log = &lines; });
        RoutineHandle handle = h->StartCoroutine(h->Ticks("tick", &destroyed));
        run.Step();
        // Happens between frames 1 and 2, so no line for frame 2 may follow. The last case merely
        // sets a flag here and is destroyed in the Update of frame 2, which shows that updates run
        // before routines are resumed.
        c.leave(run, o, h);
        run.Step();
        if (c.comeBack) c.comeBack(o, h);
        run.Step(2);
        EXPECT_EQ(lines, (Lines{"0 tick", "1 tick"}));
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(handle);
    }
}

TEST(Routine, RoutineMayStopOrDisableOrDestroyItsOwnerFromInside) {
    struct Case {
        const char* name;
        std::function<void(Host&)> act;
    };
    const Case cases[] = {
        {"stops itself", [](Host& h) { h.StopCoroutine(h.self); }},
        {"stops all of its owner", [](Host& h) { h.StopAllCoroutines(); }},
        {"disables its owner", [](Host& h) { h.SetEnabled(false); }},
        {"destroys its owner", [](Host& h) { Destroy(&h); }},
        {"destroys its owner's object", [](Host& h) { Destroy(&h.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines lines;
        bool destroyed = false;
        TestRuntime run;
        Host* h = run.scene().CreateGameObject("o")->AddComponentWith<Host>([&](Host& x) { x.log = &lines; });
        // The handle is stored once the start call has returned. The routine can use it to stop
        // itself because it waits one frame before it acts.
        h->self = h->StartCoroutine(h->ActThenWait(c.act, &destroyed));
        // Copied out of the host, which two of the cases destroy during the step.
        RoutineHandle handle = h->self;
        run.Step();
        EXPECT_EQ(lines, (Lines{"1 after act"}));
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(handle);
        run.Step(2);
        EXPECT_EQ(lines, (Lines{"1 after act"}));
    }
}

TEST_F(RoutineFixture, StartOnAnInactiveComponentRunsNothing) {
    LogCapture capture;
    host->SetEnabled(false);
    RoutineHandle handle = host->StartCoroutine(host->Ticks("tick", &destroyed));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(destroyed);  // never ran, so its guard never existed
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(capture.Contains("Routine not started"));
}

TEST_F(RoutineFixture, ClearDestroysSuspendedFramesWithoutResumingThem) {
    bool& outerDestroyed = destroyed;
    bool& innerDestroyed = otherDestroyed;
    // Both guards exist at once, since the outer routine runs into the inner one within this call.
    host->StartCoroutine(host->Awaiting(&outerDestroyed, &innerDestroyed));
    host->StartCoroutine(host->Parent());
    t.runtime.routines().Clear();
    EXPECT_TRUE(outerDestroyed);
    // The inner frame goes together with the routine that awaits it.
    EXPECT_TRUE(innerDestroyed);
    log.clear();
    t.Step(3);
    EXPECT_TRUE(log.empty());
}

TEST(RoutineTeardown, EndingTheRuntimeDestroysSuspendedRoutines) {
    bool destroyed = false;
    // Declared outside the block, with the flag, because both have to outlive the runtime that
    // ends in it.
    Lines log;
    {
        TestRuntime t;
        Host* h = t.scene().CreateGameObject("o")->AddComponentWith<Host>([&](Host& x) { x.log = &log; });
        h->StartCoroutine(h->Ticks("tick", &destroyed));
        // Is suspended inside a nested routine when the runtime ends, so the teardown also meets
        // that case.
        h->StartCoroutine(h->Parent());
        t.Step();
    }
    EXPECT_TRUE(destroyed);
}

namespace {

// Runs a pass, waits, then starts the next pass and ends; stops when disabled, starts when enabled.
struct Sequencer : Component {
    bool isRunning = false;
    int passes = 0;
    void OnEnable() override {
        // The first step runs inside this call, so the flag is set by the time it returns.
        if (!isRunning) StartCoroutine(Sequence());
    }
    void OnDisable() override {
        StopAllCoroutines();
        // A stopped sequence gets no chance to clear this itself. If it stayed true, the next
        // enable would start nothing.
        isRunning = false;
    }
    Routine Sequence() {
        isRunning = true;
        ++passes;
        co_await WaitForSeconds{0.5f};
        // The next pass runs up to its wait inside this call and then this one ends, so passes do
        // not pile up and the flag stays true throughout.
        StartCoroutine(Sequence());
    }
};

}  // namespace

TEST(Routine, SelfRestartingSequenceRunsOnceAfterDisableAndEnable) {
    TestRuntime t;
    auto* sequencer = t.scene().CreateGameObject("s")->AddComponent<Sequencer>();
    EXPECT_EQ(sequencer->passes, 1);
    t.StepSeconds(2.0f);
    // One pass on creation and one more at 0.5, 1, 1.5 and 2 s.
    EXPECT_EQ(sequencer->passes, 5);
    sequencer->SetEnabled(false);
    sequencer->SetEnabled(true);
    EXPECT_EQ(sequencer->passes, 6);
    t.StepSeconds(1.0f);
    // Enabling started the sixth pass, and one second adds two more. Had the old sequence survived
    // the disable, it would have added two of its own and made 10.
    EXPECT_EQ(sequencer->passes, 8);
}
