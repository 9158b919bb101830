#pragma once
// The persistent runner: one scene object that survives scene loads, ticks every counter each
// frame and raises OnUpdate for code that has no scene object of its own. Made by Helper::Object().
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Common/Helper.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"

namespace Immortal {

class ImmortalObject : public engine::Component {
public:
    // The runner, set when it is created.
    static engine::Handle<ImmortalObject> Instance;
    // Every counter made so far, in order of creation. It never shrinks: finished and cancelled
    // counters stay for reuse. A new runner starts a new empty list, so counters of a destroyed
    // runner are dropped and never complete (their holders keep valid, idle objects).
    static std::vector<std::shared_ptr<Helper::Counter>> counters;

    // Raised every frame after the counters, with the scaled frame time.
    engine::Event<float> OnUpdate;

    // The first counter that is not active, set up again; or a new one, appended.
    std::shared_ptr<Helper::Counter> GetCounter(float duration, std::function<void()> complete);
    // Appends without checking for duplicates.
    void AddCounter(std::shared_ptr<Helper::Counter> counter);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Immortal
