/*
 * Keeps the stored developer mode, the log gate and the visible overlay in step. Awake publishes
 * the instance and applies the stored mode through ChangeStatusSystem, the one place that switches
 * all three together. While the mode is off, Update times the three-finger gesture and opens the
 * password request, handing it this object. Every overlay part is reached through a handle that is
 * tested before use.
 */
#include "Scripts/Common/DebugSystem/DebugSystem.h"

#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"
#include "Scripts/Common/DebugSystem/UIDeveloperOpenButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace {
constexpr const char* kEnableCheatKey = "enable_debug_system";
constexpr int kGestureTouches = 3;

void ShowObject(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}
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

// Awake calls this too, so starting with the mode on also opens the console panel, and the
// preference is written back as 0 or 1.
void DebugSystem::ChangeStatusSystem(bool enable) {
    SetEnableCheat(enable ? 1 : 0);
    enableDebug = enable;
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Alpha 0 only makes the group invisible. blocksRaycasts changes with it, or the unseen
        // overlay would go on taking presses.
        group->alpha = enable ? 1.0f : 0.0f;
        group->blocksRaycasts = enable;
    }
    ShowObject(buttonLog.Get(), enable);
    if (enable) {
        if (UIDeveloperConsolePanel* panel = developerConsolePanel.Get()) {
            // The callback gets a copy of the handle, not a raw pointer, because the button may be
            // destroyed before the panel runs it; Get then gives null and nothing happens.
            engine::Handle<UIDeveloperOpenButton> openButton = developerOpenButton;
            panel->Show([openButton] {
                if (UIDeveloperOpenButton* button = openButton.Get()) button->SetActive(true);
            });
        }
        if (UIDeveloperConsoleRequest* request = developerConsoleRequest.Get()) request->Hide();
    } else {
        if (UIDeveloperConsolePanel* panel = developerConsolePanel.Get()) panel->Hide();
        if (UIDeveloperOpenButton* button = developerOpenButton.Get()) button->SetActive(false);
    }
    ShowObject(fpsCounter.Get(), enable);
}

void DebugSystem::LoadCf() {
    if (UIDeveloperConsolePanel* panel = developerConsolePanel.Get())
        if (UIConfigWindow* window = panel->configWindow.Get()) window->LoadConfig();
}

void DebugSystem::Awake() {
    instance = this;
    ChangeStatusSystem(EnableCheat() != 0);
}

void DebugSystem::Update() {
    // The preference is read each frame, so the gesture stops or starts counting as soon as the
    // stored mode changes.
    if (EnableCheat() != 0) return;
    if (engine::Runtime::Current().input().TouchCount() != kGestureTouches) {
        // Any other number of touches, even for one frame, starts the count again: 4.9 seconds, a
        // lifted finger and 0.2 seconds more do not open the request.
        timer = 0;
        return;
    }
    timer += engine::Time::DeltaTime();
    UIDeveloperConsoleRequest* request = developerConsoleRequest.Get();
    // The timer keeps running past the limit while the fingers stay down, so the check for an
    // active request keeps Show from being called again every frame.
    if (timer >= kGestureSeconds && request && !request->gameObject().activeInHierarchy()) request->Show(this);
}
