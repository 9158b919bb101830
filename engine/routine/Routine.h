#pragma once
// Frame-stepped routines: coroutine functions that return Routine and run on a component.
//
//     Routine Blink() {
//         while (true) {
//             renderer->SetEnabled(!renderer->enabled());
//             co_await WaitForSeconds{0.25f};
//         }
//     }
//     RoutineHandle blink = StartCoroutine(Blink());
//
// StartCoroutine runs the routine's first step inside the call, up to its first co_await; after that
// the runtime resumes it, after the frame's Updates, in the first frame in which its wait is over
// (each wait is tested once per frame). Routines resume
// in the order they were started; one started while routines are being resumed is next resumed in
// the following frame.
//
// What a routine may await:
//   NextFrame{}                       the next frame
//   WaitForSeconds{s}                 until s seconds of game (scaled) time have passed
//   WaitForSecondsRealtime{s}         the same in real time, whatever the time scale
//   WaitUntil{isMet} / WaitWhile{f}   tested once per frame, from the next frame on
//   another Routine                   runs it at once; goes on in the same frame when it ends, and
//                                     an exception that ends it is thrown here
// Every wait lasts at least one frame, a wait of 0 s too.
//
// Stopping: the owner's StopCoroutine(handle) stops one routine, StopAllCoroutines all of them; all
// of them stop when the owner is disabled, deactivated or destroyed, or its pooled life ends. A
// stopped routine is never resumed; its frame (with the frames it awaits) is destroyed at once, or,
// when it stops itself, as soon as it reaches its next co_await. So a routine may stop itself,
// stop every routine of its owner, disable or destroy its owner.
//
// An exception that leaves the outermost routine ends it with an error line in the device log.
// Write routines as member or free functions: a capturing lambda's captures die with the lambda.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/Suspension.h"

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> isMet;
};
struct WaitWhile {
    std::function<bool()> isTrue;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        FrameRun* run = nullptr;                // the running routine this frame is part of
        std::coroutine_handle<> awaitedBy;      // the routine awaiting this one, if nested
        std::exception_ptr error;               // handed to the awaiting routine

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {
            if (awaitedBy) error = std::current_exception();
            else ReportUncaught("Routine");
        }

        Suspension await_transform(NextFrame) { return {FrameWait::NextFrame()}; }
        Suspension await_transform(WaitForSeconds w) { return {FrameWait::GameSeconds(w.seconds)}; }
        Suspension await_transform(WaitForSecondsRealtime w) { return {FrameWait::RealSeconds(w.seconds)}; }
        Suspension await_transform(WaitUntil w) { return {FrameWait::Condition(std::move(w.isMet))}; }
        Suspension await_transform(WaitWhile w) {
            return {FrameWait::Condition([isTrue = std::move(w.isTrue)] { return !isTrue(); })};
        }
        Routine&& await_transform(Routine&& nested) { return std::move(nested); }
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    // Awaiting a nested routine.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame outer) {
        frame_.promise().run = outer.promise().run;
        frame_.promise().awaitedBy = outer;
        return frame_;
    }
    void await_resume() const {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
    }

private:
    friend class RoutineScheduler;
    explicit Routine(Frame frame) : frame_(frame) {}
    Frame Release() { return std::exchange(frame_, {}); }
    Frame frame_;
};

struct RoutineRun;

// A weak reference to a started routine: tests empty once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit operator bool() const;

private:
    friend class RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}
    std::weak_ptr<RoutineRun> run_;
};

}  // namespace engine
