/*
 * Reaches one persistent runner through Object() and passes routines and counters on to it; unique
 * ids are put together without it.
 */
#include "Scripts/Common/Helper.h"

#include "Scripts/Common/ImmortalObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/services/DeviceId.h"
#include "engine/services/Guid.h"

engine::Handle<Immortal::ImmortalObject> Helper::_obj;

// The local static registers the reset once, on the first call, however many runners are made
// later. Testing the handle on each call is what replaces a destroyed runner.
Immortal::ImmortalObject& Helper::Object() {
    // Each runtime starts without a runner.
    static const int resetId = engine::statics::RegisterReset([] { _obj.Reset(); });
    (void)resetId;
    if (!_obj) _obj = engine::CreateGameObject("ImmortalObject")->AddComponent<Immortal::ImmortalObject>();
    return *_obj;
}

void Helper::StartCoroutine(engine::Routine routine) { Object().StartCoroutine(std::move(routine)); }

std::shared_ptr<Helper::Counter> Helper::CreateCounter(float duration, std::function<void()> complete) {
    return Object().GetCounter(duration, std::move(complete));
}

std::string Helper::GenerateUniqueId() { return engine::DeviceId::Get() + engine::NewGuid(); }
