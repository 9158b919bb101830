#pragma once
// Runs every frame-stepped routine (see Routine.h). The Runtime owns one and steps it once per frame
// after the components' Update; components reach it through StartCoroutine and its siblings.
//
// A routine belongs to the component that started it and runs only while that component is active
// and enabled: starting one on a component that is not does nothing (an empty handle and a warning).
// Start, Stop and StopAll may be called from inside a routine, also about itself; Step and Clear
// may not.
#include <memory>
#include <vector>

#include "engine/core/Life.h"
#include "engine/routine/Suspension.h"
#include "engine/routine/Routine.h"

namespace engine {

class Component;

struct RoutineRun : FrameRun {
    Handle<Component> owner;          // empty once the owner is destroyed or its life ended
    const Component* ownerId = nullptr;
    bool executing = false;           // on the stack: stopping it only marks it
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler() { Clear(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now, inside the call.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine when `owner` started it.
    void Stop(const Component& owner, const RoutineHandle& routine);
    void StopAll(const Component& owner);

    // Resumes, in start order, every routine whose wait is over.
    void Step();
    // Destroys every routine without resuming it (the end of a run, or a test's clean-up).
    void Clear();

private:
    void Resume(RoutineRun& run);
    void Stop(RoutineRun& run);
    static void DestroyFrames(RoutineRun& run);

    std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace engine
