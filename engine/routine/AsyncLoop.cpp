#include "engine/routine/AsyncLoop.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

FrameRun& AsyncLoop::Adopt(std::coroutine_handle<> task) {
    std::unique_ptr<FrameRun> run;
    if (spare_.empty()) {
        run = std::make_unique<FrameRun>();
    } else {
        run = std::move(spare_.back());
        spare_.pop_back();
        *run = FrameRun{};
    }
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
    // The ended records go to spare_, the others keep their order.
    size_t kept = 0;
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i]->ended) spare_.push_back(std::move(runs_[i]));
        else if (kept++ != i) runs_[kept - 1] = std::move(runs_[i]);
    }
    runs_.resize(kept);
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
