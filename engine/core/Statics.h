#pragma once
// Process-wide state (static events, manager slots) registers a reset here, so every test and
// every new Runtime starts from a clean slate.
#include <functional>

namespace engine::statics {

// Returns an id for Unregister.
int RegisterReset(std::function<void()> reset);
void Unregister(int id);
void ResetAll();

}  // namespace engine::statics
