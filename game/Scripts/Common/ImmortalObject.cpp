#include "Scripts/Common/ImmortalObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace Immortal {

engine::Handle<ImmortalObject> ImmortalObject::Instance;
std::vector<std::shared_ptr<Helper::Counter>> ImmortalObject::counters;

void ImmortalObject::Awake() {
    // Each runtime starts without a runner and without counters.
    static const int resetId = engine::statics::RegisterReset([] {
        Instance.Reset();
        counters.clear();
    });
    (void)resetId;
    Instance = this;
    gameObject().MarkPersistent();
    counters = {};
}

std::shared_ptr<Helper::Counter> ImmortalObject::GetCounter(float duration, std::function<void()> complete) {
    for (const auto& counter : counters) {
        if (!counter->IsActive) {
            counter->Setup(duration, std::move(complete));
            return counter;
        }
    }
    auto counter = std::make_shared<Helper::Counter>(duration, std::move(complete));
    AddCounter(counter);
    return counter;
}

void ImmortalObject::AddCounter(std::shared_ptr<Helper::Counter> counter) { counters.push_back(std::move(counter)); }

void ImmortalObject::Update() {
    float delta = engine::Time::DeltaTime();
    // The count is read again on every step: a counter appended by a completion callback ticks in
    // this frame. The local copy keeps a counter alive while its callback runs, even if the list
    // is replaced meanwhile.
    for (size_t i = 0; i < counters.size(); ++i) {
        std::shared_ptr<Helper::Counter> counter = counters[i];
        counter->UpdateCounter(delta);
    }
    OnUpdate.RaiseIfSubscribed(delta);
}

}  // namespace Immortal
