/*
 * Runs the edit of a text field: focus arrives through OnSelect, OnUpdateSelected applies the
 * frame's keyboard events to the text, and OnDeselect ends the edit. The focused_ flag guards all
 * three, so repeated calls do nothing and each edit raises onEndEdit once. Update copies the
 * result to the label, placeholder and caret every frame, so the editing code never touches them.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;

bool IsDigit(std::string_view c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

}  // namespace

void InputField::SetText(std::string text) {
    // Compared after the limit is applied: setting "abcd" over "abc" with a limit of 3 raises
    // nothing.
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    // Only the length is checked; contentType restricts typing, not text set from code.
    if (characterLimit > 0 && utf8::Count(text) > static_cast<size_t>(characterLimit))
        text = utf8::Prefix(text, static_cast<size_t>(characterLimit));
    text_ = std::move(text);
}

void InputField::ActivateInputField() {
    // Without a working event system the field still takes focus, but then OnUpdateSelected has to
    // be called by someone else for typing to arrive.
    if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(&gameObject());
    else OnSelect();
}

void InputField::DeactivateInputField() {
    EventSystem* events = EventSystem::current();
    // Clearing the selection normally reaches OnDeselect already; the direct call below then finds
    // focused_ false and returns.
    if (events && events->currentSelectedGameObject() == &gameObject()) events->SetSelectedGameObject(nullptr);
    OnDeselect();  // for when the event system could not reach it (it is being disabled)
}

void InputField::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnSelect() {
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    focused_ = true;
    focusedAt_ = Time::RealTime();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event is raised, so a listener that deactivates the field again does not
    // end the edit twice.
    focused_ = false;
    onEndEdit.Raise(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

bool InputField::Accepts(std::string_view c) const {
    // The cast matters where char is signed: the first byte of a multi-byte character would be
    // negative and pass for a control.
    if (c.empty() || static_cast<unsigned char>(c[0]) < 0x20 || c == "\x7F") return false;  // controls
    if (characterLimit > 0 && utf8::Count(text_) >= static_cast<size_t>(characterLimit)) return false;
    bool leadingMinus = c == "-" && text_.empty();
    switch (contentType) {
        case ContentType::IntegerNumber: return IsDigit(c) || leadingMinus;
        case ContentType::DecimalNumber:
            return IsDigit(c) || leadingMinus || (c == "." && text_.find('.') == std::string::npos);
        case ContentType::Standard:
        case ContentType::Password: return true;
    }
    return true;
}

void InputField::OnUpdateSelected() {
    if (!focused_) return;
    for (const KeyboardEvent& event : Runtime::Current().input().KeyboardEvents()) {
        std::string before = text_;
        if (event.type == KeyboardEvent::Type::Text) {
            // Each character is tested against the text including those just added: "1.2.3"
            // arriving in one event in an empty DecimalNumber field becomes "1.23". Listeners hear
            // once per event, not per character.
            for (std::string_view c : utf8::CodePoints(event.value))
                if (Accepts(c)) text_ += c;
        } else if (event.value == "Backspace") {
            utf8::PopBack(text_);
        } else if (event.value == "Return" || event.value == "Keypad Enter") {
            DeactivateInputField();
            // Events after Return in the same frame are not applied, as the edit is over.
            return;
        }
        if (text_ != before) onValueChanged.Raise(text_);
        if (!focused_) return;  // a listener ended the edit
    }
}

std::string InputField::Shown() const {
    if (contentType != ContentType::Password) return text_;
    return std::string(utf8::Count(text_), '*');
}

void InputField::Update() {
    Selectable::Update();
    if (Text* label = textComponent.Get()) label->SetText(Shown());
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
    ShowCaret();
}

// The caret is a thin image made on first focus as the last child of the text's object, so it
// shares the text's space and is drawn over it.
void InputField::ShowCaret() {
    Text* label = textComponent.Get();
    // With 0.5 seconds per phase, 0.7 seconds after focus is off and 1.2 is on again (1.2 mod 1.0
    // = 0.2). Counting from focusedAt_ makes the caret show at once on focus.
    bool blinkOn = std::fmod(Time::RealTime() - focusedAt_, 2.0 * caretBlinkSeconds) < caretBlinkSeconds;
    bool visible = focused_ && label && blinkOn;
    if (!caret_ && visible) {
        GameObject* object = Runtime::Current().scene().CreateGameObject("Caret", &label->gameObject());
        caret_ = object->AddComponent<Image>();
        // Keeps pointer events from landing on the caret instead of the field.
        caret_->raycastTarget = false;
    }
    Image* caret = caret_.Get();
    if (!caret) return;
    caret->SetEnabled(visible);
    if (!visible) return;
    Rect end = label->EndOfText();
    caret->SetColor(caretColor);
    caret->rectTransform().SetSizeDelta({kCaretWidth, end.height});
    // Shifted by half the caret's width, so with a centred pivot its left edge meets the text: an
    // end at 40 puts it at 41.5.
    caret->transform().SetLocalPosition({end.x + kCaretWidth / 2, end.center().y, 0});
}

}  // namespace engine
