#pragma once
// Asynchronous routines: coroutines resumed by the frame loop, cancelled through tokens rather than
// owned by a component.
//
//   AsyncTask   fire and forget. Runs inside the call up to its first wait; nothing holds it.
//   Async<T>    awaitable: starts when awaited, and the awaiting routine goes on (in the same frame)
//               with its result when it ends. Async<T>::Forget() runs one as a fire-and-forget task.
//
//     Async<void> DelayWhileUnpaused(float seconds, CancellationToken token) {
//         for (float timer = 0; timer < seconds;) {
//             co_await async::Yield(token);
//             if (!paused) timer += Time::DeltaTime();
//         }
//     }
//     AsyncTask Run(CancellationToken token) {
//         co_await DelayWhileUnpaused(2.0f, token);
//         co_await async::WaitUntil([this] { return enemies.empty(); }, token);
//     }
//
// What an asynchronous routine may await (each waits at least one frame, and is tested once per
// frame after the frame-stepped routines):
//   async::Yield(token)              the next frame
//   async::WaitUntil(isMet, token)   until isMet() is true, tested from the next frame on
//   async::Delay(seconds, token)     until that much game (scaled) time has passed
//   an Async<T>
//
// Cancellation (see Cancellation.h): a wait whose token is cancelled ends at its next test, before
// its condition is read, and throws OperationCanceled from the co_await; a wait begun with a token
// that is already cancelled throws at once. The routine may catch it. Uncaught, it passes up through
// the awaiting routines and ends the fire-and-forget task silently. Any other uncaught exception
// ends the task with an error line in the device log.
//
// Their frames come from free lists (FrameMemory.h): starting one costs no allocation once a routine
// of its size has ended.
#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/routine/Cancellation.h"
#include "engine/routine/FrameMemory.h"
#include "engine/routine/Suspension.h"

namespace engine {

class AsyncTask {
public:
    struct promise_type : PooledFrame {
        FrameRun* run = nullptr;

        AsyncTask get_return_object();  // hands the frame to the runtime's AsyncLoop
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { ReportUncaught("Async task"); }
        ~promise_type() {
            run->root = {};
            run->ended = true;
        }
    };
};

namespace async_detail {
template <class T>
struct Result {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
};
template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};
}  // namespace async_detail

template <class T = void>
class [[nodiscard]] Async {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type : PooledFrame, async_detail::Result<T> {
        FrameRun* run = nullptr;
        std::coroutine_handle<> awaitedBy;
        std::exception_ptr error;

        Async get_return_object() { return Async(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Async(Async&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Async& operator=(Async&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Async() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class OuterPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<OuterPromise> outer) {
        frame_.promise().run = outer.promise().run;
        frame_.promise().awaitedBy = outer;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

    AsyncTask Forget() &&;

private:
    explicit Async(Frame frame) : frame_(frame) {}
    Frame frame_;
};

namespace async_detail {
template <class T>
AsyncTask RunDetached(Async<T> task) {
    co_await std::move(task);
}
}  // namespace async_detail

template <class T>
AsyncTask Async<T>::Forget() && {
    return async_detail::RunDetached(std::move(*this));
}

namespace async {
inline Suspension Yield(CancellationToken token = {}) { return {FrameWait::NextFrame(std::move(token))}; }
inline Suspension WaitUntil(std::function<bool()> isMet, CancellationToken token = {}) {
    return {FrameWait::Condition(std::move(isMet), std::move(token))};
}
inline Suspension Delay(float seconds, CancellationToken token = {}) {
    return {FrameWait::GameSeconds(seconds, std::move(token))};
}
}  // namespace async

}  // namespace engine
