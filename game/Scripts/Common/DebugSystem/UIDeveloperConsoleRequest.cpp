/*
 * Takes a password and switches the debug system on when it matches. The text reaches the check in
 * two steps: the field's end-edit event stores it in password, and the apply button tests that
 * stored copy, not the field. Show has to come first, since it supplies the DebugSystem to check
 * against and clears what an earlier attempt left.
 */
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {
constexpr engine::Color kRed{1, 0, 0, 1};
}  // namespace

void UIDeveloperConsoleRequest::Awake() {
    // Read before OnApply can turn the label red; taken after that, red would be kept as the
    // prompt's colour.
    if (engine::Text* label = text.Get()) promptColor_ = label->color();
}

void UIDeveloperConsoleRequest::Start() {
    if (engine::Button* button = applyButton.Get()) button->onClick.Add([this] { OnApply(); });
    if (engine::Button* button = closeButton.Get()) button->onClick.Add([this] { OnClose(); });
    if (engine::InputField* field = inputField.Get())
        field->onEndEdit.Add([this](const std::string& value) { OnInputEndEdit(value); });
}

void UIDeveloperConsoleRequest::Show(DebugSystem* debugSystem) {
    debug = debugSystem;
    gameObject().SetActive(true);
    password.clear();
    // An entry left from an earlier showing would be checked without being seen.
    if (engine::InputField* field = inputField.Get()) field->SetTextWithoutNotify("");
    if (engine::Text* label = text.Get()) {
        label->SetText(kPrompt);
        label->SetColor(promptColor_);
    }
}

void UIDeveloperConsoleRequest::Hide() { gameObject().SetActive(false); }

void UIDeveloperConsoleRequest::OnInputEndEdit(const std::string& value) { password = value; }

void UIDeveloperConsoleRequest::OnApply() {
    DebugSystem* system = debug.Get();
    // A DebugSystem that is gone or was not given is treated like a wrong entry: the red message
    // appears and the request stays open.
    if (system && system->password.Matches(password)) {
        password.clear();
        system->ChangeStatusSystem(true);
        if (engine::Text* label = text.Get()) label->SetText(kEnabled);
        Hide();
        return;
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(kWrong);
        label->SetColor(kRed);
    }
}

void UIDeveloperConsoleRequest::OnClose() { Hide(); }
