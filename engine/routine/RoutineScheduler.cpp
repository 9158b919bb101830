#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

RoutineHandle::operator bool() const {
    auto run = run_.lock();
    return run && !run->ended;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // Checked on the parts rather than isActiveAndEnabled, so Awake may start routines too.
    if (!owner.IsAlive() || !owner.enabled() || !owner.gameObject().activeInHierarchy()) {
        Log::Warning("Routine not started: a component of '" + owner.gameObject().name() + "' is inactive");
        return {};
    }
    auto run = std::make_shared<RoutineRun>();
    Routine::Frame frame = routine.Release();
    frame.promise().run = run.get();
    run->root = frame;
    run->current = frame;
    run->owner = Handle<Component>(&owner);
    run->ownerId = &owner;
    runs_.push_back(run);
    Resume(*run);
    // One over within its first step (a sound without delay, on every hit) is dropped at once:
    // left for the frame's sweep it would lengthen each StopAll, run on every disable.
    if (run->ended && !runs_.empty() && runs_.back() == run) runs_.pop_back();
    return RoutineHandle(run);
}

void RoutineScheduler::Stop(const Component& owner, const RoutineHandle& routine) {
    auto run = routine.run_.lock();
    if (run && run->ownerId == &owner) Stop(*run);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // Index loop with a held reference: destroying a frame may start or stop routines.
    for (size_t i = 0; i < runs_.size(); ++i) {
        if (runs_[i]->ownerId != &owner) continue;
        auto run = runs_[i];
        Stop(*run);
    }
}

void RoutineScheduler::Step() {
    const Clock& clock = Runtime::Current().clock();
    size_t count = runs_.size();  // routines started from here on wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        auto run = runs_[i];
        if (run->ended) continue;
        if (!run->owner) Stop(*run);
        else if (run->wait && run->wait->IsOver(clock)) Resume(*run);
    }
    std::erase_if(runs_, [](const auto& run) { return run->ended; });
}

void RoutineScheduler::Clear() {
    while (!runs_.empty()) {
        auto runs = std::move(runs_);
        runs_.clear();
        for (auto& run : runs) {
            run->ended = true;
            DestroyFrames(*run);
        }
    }
}

void RoutineScheduler::Resume(RoutineRun& run) {
    run.executing = true;
    run.Resume();
    run.executing = false;
    if (run.ended || run.root.done() || !run.owner) {
        run.ended = true;
        DestroyFrames(run);
    }
}

void RoutineScheduler::Stop(RoutineRun& run) {
    if (run.ended) return;
    run.ended = true;
    if (!run.executing) DestroyFrames(run);
}

void RoutineScheduler::DestroyFrames(RoutineRun& run) {
    run.wait = nullptr;
    run.current = {};
    if (auto root = std::exchange(run.root, {})) root.destroy();
}

}  // namespace engine
