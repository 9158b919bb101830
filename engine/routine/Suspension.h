#pragma once
// How both kinds of routine suspend and resume: what a suspended routine waits for, the record of
// one running routine that its scheduler resumes, and the awaiters that connect the two.
//
// A wait is tested once per frame, never in the frame it began, so every wait (a 0 s one too) lasts
// at least one frame. A cancelled token ends a wait at its next test, before its condition is read.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/routine/Cancellation.h"

namespace engine {

struct Clock;

struct FrameWait {
    enum class Until { NextFrame, GameTime, RealTime, Condition };

    static FrameWait NextFrame(CancellationToken token = {});
    static FrameWait GameSeconds(float seconds, CancellationToken token = {});
    static FrameWait RealSeconds(float seconds, CancellationToken token = {});
    static FrameWait Condition(std::function<bool()> isMet, CancellationToken token = {});

    // True once the wait is over; a condition that throws ends the wait with the error kept.
    bool IsOver(const Clock& clock);
    // At the resume: throws OperationCanceled when cancelled, or the condition's error.
    void ThrowIfFailed() const;

    Until until = Until::NextFrame;
    int64_t beganInFrame = 0;
    double deadline = 0;  // game or real time
    std::function<bool()> isMet;
    CancellationToken token;
    std::exception_ptr error;
};

// One running routine: its outermost frame and where it is suspended. Nested routines share the
// record of the routine that awaits them.
struct FrameRun {
    void Suspend(std::coroutine_handle<> frame, FrameWait* on) {
        current = frame;
        wait = on;
    }
    void Resume() {
        wait = nullptr;
        current.resume();
    }

    std::coroutine_handle<> root;     // owns the chain; empty once ended
    std::coroutine_handle<> current;  // the innermost frame, suspended
    FrameWait* wait = nullptr;        // lives in the current frame while it is suspended
    bool ended = false;
};

// The awaiter behind every wait. Its promise type must have `run` (a FrameRun*).
struct Suspension {
    bool await_ready() const { return wait.token.IsCancellationRequested(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        frame.promise().run->Suspend(frame, &wait);
    }
    void await_resume() const { wait.ThrowIfFailed(); }

    FrameWait wait;
};

// The final awaiter of a nested routine: goes on with the routine that awaited it, if any.
struct ReturnToAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        auto next = frame.promise().awaitedBy;
        return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

// Ends an uncaught exception of a routine: OperationCanceled silently, anything else with an error
// line naming `kind`. Call from a promise's unhandled_exception.
void ReportUncaught(const char* kind);

}  // namespace engine
