/*
 * Holds reset callbacks in a map keyed by rising id, so ResetAll runs them in order of
 * registration.
 */
#include "engine/core/Statics.h"

#include <map>

namespace engine::statics {
namespace {
std::map<int, std::function<void()>>& Registry() {
    static std::map<int, std::function<void()>> registry;
    return registry;
}
int nextId = 1;
}  // namespace

int RegisterReset(std::function<void()> reset) {
    int id = nextId++;
    Registry().emplace(id, std::move(reset));
    return id;
}

void Unregister(int id) { Registry().erase(id); }

void ResetAll() {
    // Iterates over a copy, so a callback may register or unregister without upsetting the loop.
    auto copy = Registry();
    for (auto& [id, reset] : copy) reset();
}

}  // namespace engine::statics
