/*
 * Connects one row's controls to the configuration window. The row never changes the list itself:
 * it edits its own copy of the entry and passes that to the window, which finds the entry by key
 * and refills the rows.
 */
#include "Scripts/Common/DebugSystem/UIConfigElement.h"

#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

// Meant to run once per row, since each call adds another pair of listeners and an edit would then
// be handled twice.
void UIConfigElement::Initialize(UIConfigWindow* owner) {
    window = owner;
    if (engine::InputField* field = valueField.Get())
        field->onEndEdit.Add([this](const std::string& text) { OnValueChanged(text); });
    if (engine::Button* button = deleteButton.Get()) button->onClick.Add([this] { DeleteElement(); });
}

void UIConfigElement::SetInfo(const ConfigElementData& data) {
    SetActive(true);
    elementData = data;
    if (engine::Text* text = paramTypeText.Get()) text->SetText(TypeName(data.type));
    if (engine::Text* text = keyNameText.Get()) text->SetText(data.key);
    // Set without notifying, so that the window refilling its rows is not taken for an edit by the
    // user.
    if (engine::InputField* field = valueField.Get()) field->SetTextWithoutNotify(data.value);
}

void UIConfigElement::SetActive(bool active) { gameObject().SetActive(active); }

void UIConfigElement::OnValueChanged(const std::string& text) {
    elementData.value = text;
    if (UIConfigWindow* owner = window.Get()) owner->ModifyElement(elementData);
}

void UIConfigElement::DeleteElement() {
    if (UIConfigWindow* owner = window.Get()) owner->DeleteElement(elementData);
}
