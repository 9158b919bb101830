#include "Scripts/Common/DebugSystem/DebugSystem.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"

namespace {
constexpr const char* kEnableCheatKey = "enable_debug_system";
}  // namespace

std::atomic<bool> DebugSystem::enableDebug = true;
engine::Handle<DebugSystem> DebugSystem::instance;
// Registered beside the gate's definition, so whatever reads the gate also gets the reset: every
// runtime starts with the gate open and without a debug system.
const int DebugSystem::resetId = engine::statics::RegisterReset([] {
    enableDebug = true;
    instance.Reset();
});

int DebugSystem::EnableCheat() { return engine::Runtime::Current().preferences().GetInt(kEnableCheatKey, 0); }

void DebugSystem::SetEnableCheat(int value) {
    engine::Runtime::Current().preferences().SetInt(kEnableCheatKey, value != 0 ? 1 : 0);
}

void DebugSystem::Log(std::string_view message) {
    if (enableDebug) engine::Log::Info(message);
}

void DebugSystem::ChangeStatusSystem(bool enable) {
    SetEnableCheat(enable ? 1 : 0);
    enableDebug = enable;
}

void DebugSystem::Awake() {
    instance = this;
    ChangeStatusSystem(EnableCheat() != 0);
}
