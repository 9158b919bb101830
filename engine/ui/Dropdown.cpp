/*
 * Keeps a selected index within the options and builds the pop-up list for choosing another. Show
 * creates two objects under the root canvas, a full-screen blocker and the list above it, and
 * wires their buttons back to SetValue and Hide. Both are held by handles, and the list's handle
 * is also what tells whether the dropdown is open. Hide destroys the pair, so the next Show builds
 * new rows from the options as they are then.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace engine {
namespace {

constexpr float kListPadding = 12;
constexpr float kListGap = 8;  // between the control and its list

// An object under the root canvas that draws and takes pointers at its own sorting order.
GameObject& Layer(Canvas& root, std::string name, int sortingOrder) {
    GameObject* object = Runtime::Current().scene().CreateGameObject(std::move(name), &root.gameObject());
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    // Without this the nested canvas would be part of the root one, and its sortingOrder would
    // have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return *object;
}

}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because std::clamp
// needs an upper bound no lower than the lower one.
int Dropdown::Clamped(int value) const {
    return options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    int before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping: with three options and index 2 selected, SetValue(9) stays at 2 and
    // raises nothing.
    if (value_ != before) onValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // Clamps again because options is public and may have shrunk since value_ was set; value_
    // itself is left as it was.
    if (Text* caption = captionText.Get()) caption->SetText(options.empty() ? "" : options[Clamped(value_)]);
}

void Dropdown::Update() {
    Selectable::Update();
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list and blocker hang under the root canvas, not under this object, so disabling the
    // control would not hide them by itself.
    Hide();
}

void Dropdown::Show() {
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (IsExpanded() || !canvas || options.empty()) return;
    Canvas& root = canvas->rootCanvas();
    auto& rootRect = *root.gameObject().GetComponent<RectTransform>();

    // Under the list, a clear cover of the whole screen: a tap on it closes the list.
    GameObject& blocker = Layer(root, "Blocker", kListSortingOrder - 1);
    blocker.GetComponent<RectTransform>()->StretchToParent();
    blocker.AddComponent<Image>()->SetColor(colors::Clear);
    blocker.AddComponent<Button>()->onClick.Add([this] { Hide(); });
    blocker_ = &blocker;

    // The list takes the control's width, one row of the control's height per option.
    Rect own = gameObject().GetComponent<RectTransform>()->ScreenRect();
    float scale = root.ScaleFactor();
    // ScreenRect is in pixels, sizes below are in layout units: a 600x120 control at scale 2 gives
    // rows of 300x60.
    glm::vec2 rowSize = own.size() / scale;
    // Four rows of 60 units make 240, plus 12 of padding at top and bottom: 264.
    float height = rowSize.y * static_cast<float>(options.size()) + 2 * kListPadding;
    // Gives a point measured from the canvas's lower left corner, which is where the list's
    // anchors are.
    auto canvasPoint = [&](glm::vec2 screen) { return rootRect.ScreenToLocalPoint(screen) - rootRect.rect().min(); };
    glm::vec2 below = canvasPoint({own.xMin(), own.yMin()}) - glm::vec2(0, kListGap);
    // The list needs its whole height above the screen's bottom edge: with below.y at 250 and a
    // height of 264 it would end at -14, so it opens upwards.
    bool fitsBelow = below.y - height >= 0;

    GameObject& list = Layer(root, "Dropdown List", kListSortingOrder);
    auto& listRect = *list.GetComponent<RectTransform>();
    listRect.SetAnchors({0, 0}, {0, 0});
    // The pivot is the corner next to the control, top left or bottom left, so the list extends
    // away from it in either case.
    listRect.SetPivot({0, fitsBelow ? 1.0f : 0.0f});
    listRect.SetSizeDelta({rowSize.x, height});
    listRect.SetAnchoredPosition(fitsBelow ? below : canvasPoint({own.xMin(), own.yMax()}) + glm::vec2(0, kListGap));
    auto& panel = *list.AddComponent<Image>();
    panel.SetColor(widgets::style::kPanel);
    panel.SetCornerRadius(widgets::style::kFieldRadius);
    widgets::AddPanelShadow(list);
    list_ = &list;

    float fontSize = captionText ? captionText->fontSize() : widgets::style::kFontSize;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row = Runtime::Current().scene().CreateGameObject("Item " + std::to_string(i), &list);
        auto& rowRect = *row->AddComponent<RectTransform>();
        rowRect.SetAnchors({0, 1}, {1, 1});
        rowRect.SetPivot({0.5f, 1});
        rowRect.SetSizeDelta({-2 * kListPadding, rowSize.y});
        // Rows hang from the list's top edge: with 60-unit rows, row 2 starts at -12 - 120 = -132.
        rowRect.SetAnchoredPosition({0, -kListPadding - rowSize.y * static_cast<float>(i)});
        auto* background = row->AddComponent<Image>();
        background->SetCornerRadius(widgets::style::kFieldRadius / 2);
        background->SetColor(static_cast<int>(i) == value_ ? widgets::style::kHighlight : colors::Clear);
        // Copied for the lambda to capture by value, as the row's click comes long after the loop
        // has ended.
        int index = static_cast<int>(i);
        row->AddComponent<Button>()->onClick.Add([this, index] {
            // Runs before Hide, so onValueChanged listeners are called while the list is still
            // open.
            SetValue(index);
            Hide();
        });
        Text& label = widgets::MakeLabel(*row, "Text", options[i], fontSize);
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetRichText(false);
        auto& labelRect = *label.gameObject().GetComponent<RectTransform>();
        labelRect.StretchToParent();
        // Under stretched anchors the size is relative to the parent, so the label is 48 units
        // narrower than its row.
        labelRect.SetSizeDelta({-48, 0});
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) Runtime::Current().scene().Destroy(list);
    if (GameObject* blocker = blocker_.Get()) Runtime::Current().scene().Destroy(blocker);
    // Resetting the handles makes IsExpanded false at once; calling Hide with nothing open does
    // nothing.
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine
