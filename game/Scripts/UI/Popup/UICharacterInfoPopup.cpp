/*
 * Fills a popup with the details of one hero, reading live values from the character and fixed
 * ones from its definition. Controls the template left out are skipped one by one, so a partial
 * layout still shows the rest.
 */
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"

#include <string>

#include "Scripts/Character/Character.h"
#include "engine/core/GameObject.h"

namespace {

void Write(const engine::Handle<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void UICharacterInfoPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (closeButton) closeButton->onClick.Add([this] { Hide(); });
}

// Can be called again for another hero: a missing value is written as empty text rather than
// skipped, so nothing of the previous hero stays.
void UICharacterInfoPopup::SetInfo(Character& character) {
    ShowPicture(character);
    const CharacterObjectSO* definition = character.characterObject;
    Write(nameText, definition ? definition->itemName : "");
    // Power comes from the character's own stats, not the definition, so it needs no null check.
    Write(powerText, std::to_string(character.characterStats.damage));
    Write(costText, definition ? std::to_string(character.GetPriceSell()) : "");
    Write(typeText, definition ? ToString(definition->characterType) : "");
    Write(triggerText, definition ? std::to_string(definition->numTriggerAttack) : "");
    // Walks the rows, not the skills: with three rows and two skills the third row is cleared and
    // hidden, while skills beyond the last row are not shown.
    for (size_t row = 0; row < skillDesc.size(); ++row) {
        if (!skillDesc[row]) continue;
        bool hasSkill = definition && row < definition->skillInfos.size();
        skillDesc[row]->SetDesc(hasSkill ? definition->skillInfos[row].decs : "");
        skillDesc[row]->gameObject().SetActive(hasSkill);
    }
}

void UICharacterInfoPopup::ShowPicture(Character& character) {
    if (!skeletonGraphic) return;
    engine::SkeletonRenderer* skeleton =
        character.animationHandle ? character.animationHandle->skeletonAnimation() : nullptr;
    // Set before Initialize, which has to see the new data, and set to null when there is no
    // skeleton.
    skeletonGraphic->skeletonData = skeleton ? skeleton->skeletonData : nullptr;
    // Without data the picture is left empty rather than showing the hero before.
    skeletonGraphic->Initialize(true, true);
    if (skeletonGraphic->valid()) skeletonGraphic->state().SetAnimation(0, "idle", true);
}
