#pragma once
// The password request that the three-touch gesture opens. The entry is taken when its editing
// ends (the field masks what is typed); Apply checks it against the debug system's password and,
// when it matches, switches developer mode on and closes; otherwise it says so in red and stays.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine
class DebugSystem;

class UIDeveloperConsoleRequest : public engine::Component {
public:
    static constexpr const char* kPrompt = "Enter password to enable debug system";
    static constexpr const char* kEnabled = "Debug system enabled";
    static constexpr const char* kWrong = "Wrong password, please try again";

    engine::Handle<engine::Button> applyButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Text> text;
    engine::Handle<DebugSystem> debug;
    // The text last entered.
    std::string password;

    // Opens afresh for debugSystem: the field and the entry emptied, the prompt in its own colour.
    void Show(DebugSystem* debugSystem);
    void Hide();

    void OnApply();
    void OnClose();
    void OnInputEndEdit(const std::string& value);

protected:
    void Awake() override;
    void Start() override;

private:
    // The label's colour as laid out, which a red message must not outlast.
    engine::Color promptColor_{};
};
