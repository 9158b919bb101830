/*
 * Builds each UI control as a small tree of objects in the current runtime's scene and returns the
 * component its caller will use. Objects are created through Make, which adds the RectTransform
 * that RectOf later relies on, so layout calls may follow at once. Graphics and labels come next,
 * then the behaviour component, which is handed pointers to the parts it drives. Input fields and
 * drop-downs share FieldBox, and text goes through MakeLabel, whose defaults the callers override
 * afterwards.
 */
#include "engine/ui/Widgets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::widgets {
namespace {

// A null parent makes a root object, which is how MakeCanvas uses it. A current Runtime with a
// scene must exist before this is called.
GameObject& Make(GameObject* parent, std::string name) {
    GameObject* object = Runtime::Current().scene().CreateGameObject(std::move(name), parent);
    object->AddComponent<RectTransform>();
    return *object;
}

// The pointer is dereferenced unchecked, so the object must already have a RectTransform, as those
// from Make do.
RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

// Covers the parent, less `inset` on every side.
void Inset(GameObject& object, glm::vec2 inset) {
    RectOf(object).StretchToParent();
    // On a stretched rectangle the size delta is added to the parent's size, so it is negative and
    // doubled to cover both sides. An inset of {16, 8} in a 480 x 140 button leaves 448 x 124.
    RectOf(object).SetSizeDelta(-2.0f * inset);
}

Image& RoundedImage(GameObject& object, Color color, float radius) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return *image;
}

void AddShadow(GameObject& object, Color color, glm::vec2 distance, float softness) {
    object.AddComponentWith<Shadow>([&](Shadow& shadow) {
        shadow.effectColor = color;
        shadow.effectDistance = distance;
        shadow.softness = softness;
    });
}

// A pale rounded box with a one-line label inside, for fields and drop-downs.
Text& FieldBox(GameObject& object, glm::vec2 size, float rightPadding) {
    RoundedImage(object, style::kField, style::kFieldRadius);
    RectOf(object).SetSizeDelta(size);
    GameObject& area = Make(&object, "Text Area");
    RectOf(area).StretchToParent();
    // Leaves 20 units at the left, 20 plus rightPadding at the right, and 8 above and below. With
    // a width of 640 and a padding of 60 the area is 540 wide, and the shift of -30 on the next
    // line puts the whole extra gap on the right.
    RectOf(area).SetSizeDelta({-40 - rightPadding, -16});
    RectOf(area).SetAnchoredPosition({-rightPadding / 2, 0});
    // The label does not wrap, so long text would run past the box if the area did not clip it.
    area.AddComponent<RectMask>();
    Text& label = MakeLabel(area, "Text", "");
    label.SetAlignment(TextAnchor::MiddleLeft);
    // Typed text and option names are shown as they are, with any markup left as plain characters.
    label.SetRichText(false);
    label.SetWrap(false);
    RectOf(label.gameObject()).StretchToParent();
    return label;
}

}  // namespace

// Scales the three colour channels and keeps alpha, so a channel of 0.8 becomes 0.6 and a
// translucent face gets an equally translucent lip.
Color style::LipOf(Color face) { return {face.r * 0.75f, face.g * 0.75f, face.b * 0.75f, face.a}; }

Canvas& MakeCanvas(std::string name, int sortingOrder) {
    GameObject& object = Make(nullptr, std::move(name));
    object.AddComponent<CanvasScaler>();
    auto* canvas = object.AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return *canvas;
}

Image& MakePanel(GameObject& parent, std::string name, glm::vec2 size) {
    GameObject& object = Make(&parent, std::move(name));
    RectOf(object).SetSizeDelta(size);
    Image& image = RoundedImage(object, style::kPanel, style::kPanelRadius);
    AddPanelShadow(object);
    return image;
}

void AddPanelShadow(GameObject& object) { AddShadow(object, style::kPanelShadow, {0, -12}, 20); }

// The rectangle keeps its initial size and anchors here; callers that need the label to fill or
// share a space set them on the result.
Text& MakeLabel(GameObject& parent, std::string name, std::string text, float fontSize, Color color) {
    GameObject& object = Make(&parent, std::move(name));
    auto* label = object.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->raycastTarget = false;  // the control or panel under a label takes the presses
    return *label;
}

Button& MakeButton(GameObject& parent, std::string name, std::string caption, Color face) {
    GameObject& object = Make(&parent, std::move(name));
    RectOf(object).SetSizeDelta({480, 140});
    RoundedImage(object, face, style::kButtonRadius);
    // The lip is a shadow with no softness, moved straight down by kLip. Its colour is worked out
    // from the face once, so recolouring the button's image later leaves the lip as it was.
    AddShadow(object, style::LipOf(face), {0, -style::kLip}, 0);
    auto* button = object.AddComponent<Button>();
    Text& label = MakeLabel(object, "Text", std::move(caption), style::kFontSize, style::kOnButtonText);
    Inset(label.gameObject(), {16, 8});
    return *button;
}

InputField& MakeInputField(GameObject& parent, std::string name, std::string placeholder) {
    GameObject& object = Make(&parent, std::move(name));
    Text& text = FieldBox(object, {640, 120}, 0);
    // FieldBox returns only the label, so the clipped text area is reached as its parent. The
    // placeholder goes in there too and is clipped and aligned like the typed text.
    GameObject& area = text.transform().parent()->gameObject();
    Text& hint = MakeLabel(area, "Placeholder", std::move(placeholder), style::kFontSize, style::kMutedText);
    hint.SetAlignment(TextAnchor::MiddleLeft);
    hint.SetWrap(false);
    RectOf(hint.gameObject()).StretchToParent();
    // The hint is created after the text, so it has to be moved ahead of it among the area's
    // children.
    hint.transform().SetAsFirstSibling();
    auto* field = object.AddComponent<InputField>();
    field->textComponent = &text;
    field->placeholder = &hint;
    return *field;
}

Dropdown& MakeDropdown(GameObject& parent, std::string name, std::vector<std::string> options) {
    GameObject& object = Make(&parent, std::move(name));
    // The padding of 60 ends the caption's area 80 units from the right edge, which keeps it clear
    // of the arrow glyph centred 50 units from that edge.
    Text& caption = FieldBox(object, {640, 120}, 60);
    Text& arrow = MakeLabel(object, "Arrow", "\xE2\x96\xBC", style::kFontSize * 0.6f, style::kMutedText);
    // Anchored to the right edge over the full height, so in the size delta 80 is the real width
    // and 0 means as tall as the box.
    RectOf(arrow.gameObject()).SetAnchors({1, 0}, {1, 1});
    RectOf(arrow.gameObject()).SetSizeDelta({80, 0});
    RectOf(arrow.gameObject()).SetAnchoredPosition({-50, 0});
    auto* dropdown = object.AddComponent<Dropdown>();
    dropdown->options = std::move(options);
    dropdown->captionText = &caption;
    // Comes after the options and the caption text are set, since the shown value is drawn from
    // one into the other.
    dropdown->RefreshShownValue();
    return *dropdown;
}

Toggle& MakeToggle(GameObject& parent, std::string name, std::string caption) {
    GameObject& object = Make(&parent, std::move(name));
    RectOf(object).SetSizeDelta({480, 90});
    GameObject& box = Make(&object, "Background");
    // Anchored to the middle of the row's left edge. The box is 80 wide and its centre is 40 in,
    // so it sits flush with that edge.
    RectOf(box).SetAnchors({0, 0.5f}, {0, 0.5f});
    RectOf(box).SetSizeDelta({80, 80});
    RectOf(box).SetAnchoredPosition({40, 0});
    Image& background = RoundedImage(box, style::kField, 18);
    Text& check = MakeLabel(box, "Checkmark", "\xE2\x9C\x93", 60, style::kPrimary);
    RectOf(check.gameObject()).StretchToParent();
    Text& label = MakeLabel(object, "Label", std::move(caption));
    label.SetAlignment(TextAnchor::MiddleLeft);
    label.raycastTarget = true;  // the whole row takes the tap
    Inset(label.gameObject(), {0, 0});
    // Replaces the full-row size from Inset to make room for the box. In the 480 wide row the
    // label is 370 wide, and the shift of 55 makes it run from 110 to 480, a gap of 30 after the
    // box.
    RectOf(label.gameObject()).SetSizeDelta({-110, 0});
    RectOf(label.gameObject()).SetAnchoredPosition({55, 0});
    auto* toggle = object.AddComponent<Toggle>();
    toggle->targetGraphic = &background;
    toggle->graphic = &check;
    // Set once both graphics are wired, and without notifying, so building a toggle does not count
    // as a change of its value.
    toggle->SetIsOnWithoutNotify(false);
    return *toggle;
}

ScrollRect& MakeScrollView(GameObject& parent, std::string name, glm::vec2 size, float contentHeight) {
    GameObject& object = Make(&parent, std::move(name));
    RectOf(object).SetSizeDelta(size);
    GameObject& viewport = Make(&object, "Viewport");
    RectOf(viewport).StretchToParent();
    viewport.AddComponent<Image>()->SetColor(colors::Clear);  // takes drags on empty space
    viewport.AddComponent<RectMask>();
    GameObject& content = Make(&viewport, "Content");
    // Anchors and pivot all lie on the viewport's top edge: the width follows the viewport, the
    // size delta's y is the real height, and a caller who changes that height later extends the
    // content downwards while its top stays put.
    RectOf(content).SetAnchors({0, 1}, {1, 1});
    RectOf(content).SetPivot({0.5f, 1});
    RectOf(content).SetSizeDelta({0, contentHeight});
    RectOf(content).SetAnchoredPosition({0, 0});
    auto* scroll = object.AddComponent<ScrollRect>();
    scroll->viewport = &RectOf(viewport);
    scroll->content = &RectOf(content);
    scroll->horizontal = false;
    return *scroll;
}

}  // namespace engine::widgets
