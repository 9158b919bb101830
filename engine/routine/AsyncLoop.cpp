#include "engine/routine/AsyncLoop.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

FrameRun& AsyncLoop::Adopt(std::coroutine_handle<> task) {
    auto run = std::make_unique<FrameRun>();
    run->root = task;
    run->current = task;
    runs_.push_back(std::move(run));
    return *runs_.back();
}

void AsyncLoop::Step() {
    const Clock& clock = Runtime::Current().clock();
    size_t count = runs_.size();  // tasks begun from here on wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        FrameRun& run = *runs_[i];
        if (!run.ended && run.wait && run.wait->IsOver(clock)) run.Resume();
    }
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

void AsyncLoop::Clear() {
    // A destroyed frame may begin new tasks; those go too.
    while (!runs_.empty()) {
        auto runs = std::move(runs_);
        runs_.clear();
        for (auto& run : runs)
            if (auto root = std::exchange(run->root, {})) root.destroy();
    }
}

}  // namespace engine
