#pragma once
// Runs every asynchronous routine (see Async.h). The Runtime owns one and steps it once per frame,
// after the frame-stepped routines. Each fire-and-forget task is one entry, with the tasks it awaits;
// an entry ends when its task ends.
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/routine/Suspension.h"

namespace engine {

class AsyncLoop {
public:
    AsyncLoop() = default;
    ~AsyncLoop() { Clear(); }
    AsyncLoop(const AsyncLoop&) = delete;
    AsyncLoop& operator=(const AsyncLoop&) = delete;

    // Takes on a fire-and-forget task as it begins (AsyncTask calls this). The record lives until the
    // task's frame is gone.
    FrameRun& Adopt(std::coroutine_handle<> task);

    // Resumes, in start order, every task whose wait is over or whose token was cancelled.
    void Step();
    // Destroys every suspended task without resuming it (the end of a run, or a test's clean-up).
    // Not from inside a task.
    void Clear();

private:
    std::vector<std::unique_ptr<FrameRun>> runs_;
    std::vector<std::unique_ptr<FrameRun>> spare_;  // records of ended tasks, for the next ones
};

}  // namespace engine
