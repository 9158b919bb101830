/*
 * Builds popup parts in code: a dimmed backdrop with a panel, and then rows, a ribbon and buttons
 * placed on that panel. Callers start with BuildFrame and add controls to the panel object it
 * made. Vertical positions go through PlaceAt, except the ribbon's, which hangs on the panel's top
 * edge.
 */
#include "Scripts/UI/Popup/UIPopupLayout.h"

#include "Scripts/UI/Base/ButtonScaler.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace popup_layout {

namespace {
const engine::Color kBackdrop{0.04f, 0.06f, 0.12f, 0.6f};
// Room on each side of a row.
constexpr float kRowMargin = 60;
constexpr float kRowHeight = 80;

// The ribbon stands out of the panel's top edge by a third of its height.
constexpr glm::vec2 kRibbonSize{620, 150};
constexpr float kRibbonFontSize = 80;
constexpr float kRibbonRadius = 40;

// The component's object must have a RectTransform, as the result is dereferenced without a check.
engine::RectTransform& RectOf(engine::Component& component) {
    return *component.gameObject().GetComponent<engine::RectTransform>();
}

// Adds the RectTransform at once, so the builders below can fetch and dereference it.
engine::GameObject& MakeChild(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = parent.scene().CreateGameObject(name, &parent);
    child->AddComponent<engine::RectTransform>();
    return *child;
}
}  // namespace

Frame BuildFrame(engine::GameObject& root, glm::vec2 panelSize) {
    engine::GameObject& backdrop = MakeChild(root, "Backdrop");
    backdrop.GetComponent<engine::RectTransform>()->StretchToParent();
    auto* dim = backdrop.AddComponent<engine::Image>();
    dim->SetColor(kBackdrop);
    // Frame holds references, so it must not be used after the popup's objects are destroyed.
    return {*dim, engine::widgets::MakePanel(root, "Panel", panelSize)};
}

engine::Text& AddRow(engine::GameObject& panel, const char* name, float y, float fontSize, engine::Color color) {
    engine::Text& text = engine::widgets::MakeLabel(panel, name, "", fontSize, color);
    // The width follows the panel: one 820 units wide gives 820 - 2 * 60 = 700. The panel's size
    // must therefore be set before rows are added.
    float width = panel.GetComponent<engine::RectTransform>()->sizeDelta().x - 2 * kRowMargin;
    RectOf(text).SetSizeDelta({width, kRowHeight});
    PlaceAt(text, y);
    return text;
}

// x is fixed at 0, so controls are centred in a column. The offset is measured from the control's
// anchors, so y counts from the panel's centre only for a control anchored there.
void PlaceAt(engine::Component& control, float y) { RectOf(control).SetAnchoredPosition({0, y}); }

engine::Text& AddRibbon(engine::GameObject& panel, std::string title, engine::Color color) {
    engine::GameObject& ribbon = MakeChild(panel, "Ribbon");
    auto& rect = *ribbon.GetComponent<engine::RectTransform>();
    // Both anchors sit at the top centre, so the position below is measured from the panel's top
    // edge and the ribbon follows it if the height changes. The offset is 150 / 6 = 25 units
    // upwards.
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetSizeDelta(kRibbonSize);
    rect.SetAnchoredPosition({0, kRibbonSize.y / 6});
    auto* face = ribbon.AddComponent<engine::Image>();
    face->SetColor(color);
    face->SetCornerRadius(kRibbonRadius);
    // The ribbon is decoration and should not catch presses.
    face->raycastTarget = false;
    ribbon.AddComponentWith<engine::Shadow>([&](engine::Shadow& lip) {
        // The lip's colour is derived from the ribbon's own, so a new ribbon colour needs no
        // second setting. The negative y puts it below the face.
        lip.effectColor = engine::widgets::style::LipOf(color);
        lip.effectDistance = {0, -engine::widgets::style::kLip};
    });
    engine::Text& label =
        engine::widgets::MakeLabel(ribbon, "Title", std::move(title), kRibbonFontSize, engine::colors::White);
    // The label takes the ribbon's whole area, and wrapping is off so a long title stays on one
    // line.
    RectOf(label).StretchToParent();
    label.SetWrap(false);
    return label;
}

engine::Button& AddButton(engine::GameObject& panel, const char* name, std::string caption, float y,
                          engine::Color face) {
    engine::Button& button = engine::widgets::MakeButton(panel, name, std::move(caption), face);
    // This component gives the press feedback, so a button made directly with MakeButton has to
    // add it itself.
    button.gameObject().AddComponent<ButtonScaler>();
    PlaceAt(button, y);
    return button;
}

}  // namespace popup_layout
