#pragma once
// Developer mode and the gate of the diagnostic log. Utility code logs through DebugSystem::Log,
// which reaches the device log only while the gate is open: from program start until the debug
// system is created, and after that while developer mode is on. The mode is stored in the
// preference "enable_debug_system" (1 on, 0 off) and applied when the debug system is created.
#include <atomic>
#include <concepts>
#include <functional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Life.h"

// What DebugSystem::Log writes through a stream: not text already, and not a message producer.
template <class T>
concept StreamableLogMessage = requires(std::ostream& out, const T& value) { out << value; } &&
                               !std::convertible_to<const T&, std::string_view> && !std::invocable<T&>;

class DebugSystem : public engine::Component {
public:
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

    // Switches developer mode: stores it and opens or closes the log gate.
    void ChangeStatusSystem(bool enable);

protected:
    void Awake() override;

private:
    static engine::Handle<DebugSystem> instance;
    static const int resetId;
};
