#pragma once
// A one-line text entry. A tap focuses it (through the event system's selection) and typing
// (engine::Input's keyboard events) edits it at the end: text is appended, Backspace removes the
// last character, Return or Keypad Enter ends the edit. The edit also ends when the field loses
// the selection: a press anywhere outside it, which the event system handles before that press
// goes anywhere else, so onEndEdit always comes before the click that caused it. Disabling the
// field ends the edit too.
//   - contentType limits what can be typed: IntegerNumber digits with a leading '-',
//     DecimalNumber also one '.', Password anything, shown as '*'.
//   - characterLimit (0: none) caps the length in characters, of typed text and text set alike.
//   - onValueChanged is raised with the text after each keyboard change and after SetText that
//     changes it; onEndEdit with the text when an edit ends. SetTextWithoutNotify raises nothing.
// textComponent shows the text (or its mask); placeholder is shown while the text is empty; a
// blinking caret stands after the text while focused.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class Image;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber, Password };

class InputField : public Selectable,
                   public PointerClickHandler,
                   public SelectHandler,
                   public DeselectHandler,
                   public UpdateSelectedHandler {
public:
    Handle<Text> textComponent;
    Handle<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    Color caretColor = Color::Rgb(0x3D7BF7);
    float caretBlinkSeconds = 0.5f;  // each of on and off, in real time

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    bool isFocused() const { return focused_; }
    // Focuses the field, as a tap does.
    void ActivateInputField();
    // Ends the edit, when editing.
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;

protected:
    void OnDisable() override;
    void Update() override;

private:
    // Whether the character may be appended to the text as it stands.
    bool Accepts(std::string_view character) const;
    std::string Shown() const;
    void ShowCaret();

    std::string text_;
    bool focused_ = false;
    double focusedAt_ = 0;
    Handle<Image> caret_;
};

}  // namespace engine
