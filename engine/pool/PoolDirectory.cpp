/*
 * Makes pools on first request and steps them in name order; the map owns each Pool through a
 * pointer, so references stay valid while others are added.
 */
#include "engine/pool/PoolDirectory.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

Pool& PoolDirectory::Create(std::string name) {
    auto& slot = pools_[name];
    // Empty only when the lookup above has just added the name.
    if (!slot) {
        // The root takes the name first, as the next line moves it away.
        GameObject* root = Runtime::Current().scene().CreateGameObject(name);
        slot = std::make_unique<Pool>(std::move(name), *root);
    }
    return *slot;
}

Pool* PoolDirectory::Find(std::string_view name) const {
    auto found = pools_.find(name);
    if (found == pools_.end()) {
        Log::Error("Pool not found: " + std::string(name));
        return nullptr;
    }
    return found->second.get();
}

void PoolDirectory::Update(float scaledDt) {
    for (auto& [name, pool] : pools_) pool->Update(scaledDt);
}

PoolDirectory& Pools() { return Runtime::Current().pools(); }

}  // namespace engine
