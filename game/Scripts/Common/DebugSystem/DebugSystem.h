#pragma once
// Developer mode and the gate of the diagnostic log. Utility code logs through DebugSystem::Log,
// which reaches the device log only while the gate is open: from program start until the debug
// system is created, and after that while developer mode is on. The mode is stored in the
// preference "enable_debug_system" (1 on, 0 off) and applied when the debug system is created.
// While the mode is off, three touches held for 5 seconds open the password request; while it is
// on, the developer overlay (the console panel, its open button, the frame-rate display and the
// log badge) is shown and takes presses.
#include <atomic>
#include <concepts>
#include <functional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "Scripts/Common/DebugSystem/DeveloperPassword.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine
class UIDeveloperConsolePanel;
class UIDeveloperConsoleRequest;
class UIDeveloperOpenButton;

// What DebugSystem::Log writes through a stream: not text already, and not a message producer.
template <class T>
concept StreamableLogMessage = requires(std::ostream& out, const T& value) { out << value; } &&
                               !std::convertible_to<const T&, std::string_view> && !std::invocable<T&>;

class DebugSystem : public engine::Component {
public:
    // How long exactly three touches must stay on the screen to open the password request.
    static constexpr float kGestureSeconds = 5;

    // Set by the template; each may be absent, and what is absent is left alone.
    engine::Handle<UIDeveloperConsoleRequest> developerConsoleRequest;
    engine::Handle<UIDeveloperConsolePanel> developerConsolePanel;
    engine::Handle<UIDeveloperOpenButton> developerOpenButton;
    engine::Handle<engine::GameObject> fpsCounter;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::GameObject> buttonLog;
    // Seconds the three touches have lasted.
    float timer = 0;
    // The setting the request checks entries against; unset, nothing switches the mode on.
    DeveloperPassword password;

    // The log gate. Open (true) at program start and at the start of every runtime; the debug
    // system sets it to the stored mode when it is created. Atomic because an asynchronous save
    // logs from its worker thread.
    static std::atomic<bool> enableDebug;

    // The scene's debug system, set when it is created; empty once it is destroyed.
    static const engine::Handle<DebugSystem>& Instance() { return instance; }

    // The stored mode: the preference "enable_debug_system", 0 (off) when it was never set.
    static int EnableCheat();
    // Stores 1 for any value other than 0, else 0.
    static void SetEnableCheat(int value);

    static void Log(std::string_view message);

    // Anything that can be written to a stream, written as a stream would.
    template <StreamableLogMessage T>
    static void Log(const T& message) {
        if (!enableDebug) return;
        std::ostringstream text;
        text << message;
        Log(std::string_view(text.str()));
    }

    // The producer runs only while the gate is open, so a costly message costs nothing otherwise.
    template <class Producer>
        requires std::invocable<Producer&>
    static void Log(Producer&& producer) {
        if (enableDebug) Log(std::invoke(producer));
    }

    // Switches developer mode: stores it, opens or closes the log gate and shows or hides the
    // overlay. Switching on opens the console panel (closing it shows the open button) and hides
    // the password request; switching off hides the panel and the open button.
    void ChangeStatusSystem(bool enable);

protected:
    void Awake() override;
    // The gesture.
    void Update() override;

private:
    // Writes every entry of the configuration window into the preference store again.
    void LoadCf();

    static engine::Handle<DebugSystem> instance;
    static const int resetId;
};
