#include "Scripts/UI/Popup/UIPopupLayout.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace popup_layout {

namespace {
const engine::Color kBackdrop{0.04f, 0.06f, 0.12f, 0.6f};
// Room on each side of a row.
constexpr float kRowMargin = 60;
constexpr float kRowHeight = 80;

engine::RectTransform& RectOf(engine::Component& component) {
    return *component.gameObject().GetComponent<engine::RectTransform>();
}
}  // namespace

Frame BuildFrame(engine::GameObject& root, glm::vec2 panelSize) {
    engine::GameObject* object = root.scene().CreateGameObject("Backdrop", &root);
    object->AddComponent<engine::RectTransform>()->StretchToParent();
    engine::Image& backdrop = *object->AddComponent<engine::Image>();
    backdrop.SetColor(kBackdrop);
    return {backdrop, engine::widgets::MakePanel(root, "Panel", panelSize)};
}

engine::GameObject& BuildPanel(engine::Component& popup, glm::vec2 panelSize) {
    return BuildFrame(popup.gameObject(), panelSize).panel.gameObject();
}

engine::Text& AddRow(engine::GameObject& panel, const char* name, float y, float fontSize, engine::Color color) {
    engine::Text& text = engine::widgets::MakeLabel(panel, name, "", fontSize, color);
    float width = panel.GetComponent<engine::RectTransform>()->sizeDelta().x - 2 * kRowMargin;
    RectOf(text).SetSizeDelta({width, kRowHeight});
    PlaceAt(text, y);
    return text;
}

void PlaceAt(engine::Component& control, float y) { RectOf(control).SetAnchoredPosition({0, y}); }

}  // namespace popup_layout
