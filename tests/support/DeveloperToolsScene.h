#pragma once
// The developer tools as the game scene makes them, without the rest of the game: a headless
// runtime (540 x 960) on a fresh data folder, the scaled 1080 x 1920 canvas with an event system,
// and the debug system's template made on it with a test password. Pointer and keyboard helpers
// queue their event for the next frame and step it.
#include <optional>
#include <string>

#include "Scene/DeveloperToolsLayout.h"
#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"
#include "Scripts/Common/DebugSystem/UIDeveloperOpenButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/Pointer.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace testing_support {

inline constexpr const char* kTestPassword = "Lantern 42";

struct DeveloperToolsScene {
    TempFolder folder;
    TestRuntime t;
    DebugSystem* debug = nullptr;

    // storedMode: what "enable_debug_system" holds before the debug system is made (nothing: what
    // the data folder holds). dataFolder: the test's own folder when empty.
    explicit DeveloperToolsScene(std::optional<int> storedMode = 0, const std::string& dataFolder = "") {
        t.runtime.SetDataFolder(dataFolder.empty() ? folder.path() : dataFolder);
        if (storedMode) t.runtime.preferences().SetInt("enable_debug_system", *storedMode);
        t.scene().CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Canvas& canvas = engine::widgets::MakeCanvas("Canvas");
        RegisterDeveloperToolsTemplates(t.runtime.resources(), DeveloperPassword(kTestPassword));
        debug = &CreateDeveloperTools(t.runtime.resources(), canvas.gameObject());
        t.Step();
    }

    UIDeveloperConsoleRequest& request() { return *debug->developerConsoleRequest; }
    UIDeveloperConsolePanel& panel() { return *debug->developerConsolePanel; }
    UIDeveloperOpenButton& openButton() { return *debug->developerOpenButton; }
    UIConfigWindow& window() { return *panel().configWindow; }
    static bool Shown(const engine::Component& view) { return view.gameObject().activeInHierarchy(); }

    void Pointer(engine::PointerEvent::Type type, glm::vec2 at, int id = 0) {
        t.runtime.input().Schedule(t.runtime.clock().frameCount + 1, engine::PointerEvent{type, id, at});
        t.Step();
    }
    void Tap(glm::vec2 at) {
        Pointer(engine::PointerEvent::Type::Down, at);
        Pointer(engine::PointerEvent::Type::Up, at);
    }
    void Tap(const engine::Component& control) { Tap(ScreenCentreOf(control)); }
    void Keyboard(engine::KeyboardEvent event) {
        t.runtime.input().Schedule(t.runtime.clock().frameCount + 1, std::move(event));
        t.Step();
    }
    // Taps the field, types the text and ends the edit with Return, as a player does.
    void Enter(engine::InputField& field, const std::string& text) {
        Tap(field);
        if (!text.empty()) Keyboard({engine::KeyboardEvent::Type::Text, text});
        Keyboard({engine::KeyboardEvent::Type::Key, "Return"});
    }
    // Puts `count` fingers down (or lifts them) at the start of the next frame, which is not stepped.
    void FingersDown(int count) { Fingers(engine::PointerEvent::Type::Down, count); }
    void FingersUp(int count) { Fingers(engine::PointerEvent::Type::Up, count); }
    void Fingers(engine::PointerEvent::Type type, int count) {
        for (int i = 0; i < count; ++i)
            t.runtime.input().Schedule(t.runtime.clock().frameCount + 1,
                                       engine::PointerEvent{type, 10 + i, {40.0f + 60 * i, 200}});
    }

    // Opens the request with the gesture and enters the text.
    void EnterPassword(const std::string& text) {
        FingersDown(3);
        t.StepSeconds(DebugSystem::kGestureSeconds);
        FingersUp(3);
        t.Step();
        Enter(*request().inputField, text);
        Tap(*request().applyButton);
    }
};

}  // namespace testing_support
