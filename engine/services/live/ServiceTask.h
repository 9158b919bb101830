#pragma once
// The answer of a live-service call that may arrive later. Whoever waits for it hands a continuation
// to ContinueOnMainThread: it runs on the main thread, in the frame loop's asynchronous phase of the
// first frame after the task has completed (never inside the call that attached it), so code that
// touches scene objects needs no lock.
#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/routine/Async.h"
#include "engine/core/Life.h"

namespace engine {

template <class T>
class ServiceTask {
public:
    // Not completed yet; Complete ends it.
    ServiceTask() : state_(std::make_shared<std::optional<T>>()) {}
    static ServiceTask FromResult(T result) {
        ServiceTask task;
        task.Complete(std::move(result));
        return task;
    }

    bool IsCompleted() const { return state_->has_value(); }
    const T& Result() const {
        assert(IsCompleted() && "the task has not completed");
        return **state_;
    }
    // Copies share the result, so completing one completes them all.
    void Complete(T result) {
        assert(!IsCompleted() && "a task completes once");
        *state_ = std::move(result);
    }

    // With an owner (the component or object that waits), the continuation is dropped once the
    // owner is destroyed, also when that happens in the very frame it would have run.
    void ContinueOnMainThread(std::function<void(const ServiceTask&)> continuation, Object* owner = nullptr) const {
        RunWhenCompleted(*this, std::move(continuation), Handle<Object>(owner), owner != nullptr);
    }

private:
    static AsyncTask RunWhenCompleted(ServiceTask task, std::function<void(const ServiceTask&)> continuation,
                                      Handle<Object> owner, bool owned) {
        const std::function<bool()> ownerGone = [owner, owned] { return owned && !owner; };
        std::function<bool()> isOver = [state = task.state_, ownerGone] { return state->has_value() || ownerGone(); };
        co_await async::WaitUntil(std::move(isOver));
        if (!ownerGone()) continuation(task);
    }

    std::shared_ptr<std::optional<T>> state_;
};

}  // namespace engine
