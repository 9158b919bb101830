#include "Scripts/UI/Popup/UICharacterInfoPopup.h"

#include <string>

#include "Scripts/Character/Character.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace widgets = engine::widgets;

namespace {

// Above the screens and the other popups' default order; layout units of the 1080 x 1920 reference.
constexpr glm::vec2 kPanelSize{900, 1100};
constexpr float kRowHeight = 70;
const engine::Color kBackdrop{0.04f, 0.06f, 0.12f, 0.6f};

engine::RectTransform& RectOf(engine::Component& component) {
    return *component.gameObject().GetComponent<engine::RectTransform>();
}

// A label across the panel, its centre `y` layout units above the panel's centre.
engine::Text& Row(engine::GameObject& panel, const char* name, float y, float fontSize,
                  engine::Color color = widgets::style::kText) {
    engine::Text& text = widgets::MakeLabel(panel, name, "", fontSize, color);
    RectOf(text).SetSizeDelta({kPanelSize.x - 120, kRowHeight});
    RectOf(text).SetAnchoredPosition({0, y});
    return text;
}

// A caption on the left of a row and its value, returned, on the right.
engine::Text& ValueRow(engine::GameObject& panel, const char* name, const char* caption, float y) {
    engine::Text& label = Row(panel, "Caption", y, 44, widgets::style::kMutedText);
    label.SetText(caption);
    label.SetAlignment(engine::TextAnchor::MiddleLeft);
    engine::Text& value = Row(panel, name, y, 44);
    value.SetAlignment(engine::TextAnchor::MiddleRight);
    return value;
}

}  // namespace

void UICharacterInfoPopup::Awake() {
    // The view object is made by the interface manager, stretched over its popups' holder.
    engine::GameObject& root = gameObject();

    // The dimmed backdrop takes every press, so none reaches the board while the popup is up.
    engine::GameObject* backdrop = root.scene().CreateGameObject("Backdrop", &root);
    backdrop->AddComponent<engine::RectTransform>()->StretchToParent();
    backdrop->AddComponent<engine::Image>()->SetColor(kBackdrop);

    engine::GameObject& panel = widgets::MakePanel(root, "Panel", kPanelSize).gameObject();
    engine::GameObject* picture = root.scene().CreateGameObject("Picture", &panel);
    picture->AddComponent<engine::RectTransform>()->SetSizeDelta({260, 260});
    picture->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 380});
    skeletonGraphic = picture->AddComponentWith<engine::SkeletonGraphic>(
        [](engine::SkeletonGraphic& graphic) { graphic.pixelsPerUnit = 300; });

    nameText = &Row(panel, "Name", 220, 60);
    typeText = &Row(panel, "Type", 150, 40, widgets::style::kMutedText);
    powerText = &ValueRow(panel, "Power", "Power", 70);
    costText = &ValueRow(panel, "Cost", "Sell price", 0);
    triggerText = &ValueRow(panel, "Trigger", "Charges to attack", -70);
    for (int row = 0; row < kSkillRows; ++row) {
        engine::Text& desc = Row(panel, "SkillDesc", -160 - row * 80.0f, 34);
        desc.SetWrap(true);
        skillDesc.emplace_back(desc.gameObject().AddComponentWith<UISkillDesc>(
            [&](UISkillDesc& line) { line.descText = &desc; }));
    }
    engine::Button& close = widgets::MakeButton(panel, "CloseButton", "Close", widgets::style::kSecondary);
    RectOf(close).SetAnchoredPosition({0, -kPanelSize.y / 2 + 100});
    closeButton = &close;
}

void UICharacterInfoPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (closeButton) closeButton->onClick.Add([this] { Hide(); });
}

void UICharacterInfoPopup::SetInfo(Character& character) {
    const CharacterObjectSO* definition = character.characterObject;
    if (!definition) return;
    if (skeletonGraphic && character.animationHandle && character.animationHandle->skeletonAnimation()) {
        skeletonGraphic->skeletonData = character.animationHandle->skeletonAnimation()->skeletonData;
        skeletonGraphic->Initialize(true);
        skeletonGraphic->state().SetAnimation(0, "idle", true);
    }
    if (nameText) nameText->SetText(definition->itemName);
    if (powerText) powerText->SetText(std::to_string(character.characterStats.damage));
    if (costText) costText->SetText(std::to_string(character.GetPriceSell()));
    if (typeText) typeText->SetText(ToString(definition->characterType));
    if (triggerText) triggerText->SetText(std::to_string(definition->numTriggerAttack));
    for (size_t row = 0; row < skillDesc.size(); ++row) {
        if (!skillDesc[row] || !skillDesc[row]->descText) continue;
        bool hasSkill = row < definition->skillInfos.size();
        skillDesc[row]->descText->SetText(hasSkill ? definition->skillInfos[row].decs : "");
    }
}
