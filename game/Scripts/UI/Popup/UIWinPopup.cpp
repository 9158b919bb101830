/*
 * Fills the win popup and passes its button on to the shared level-end step. Initialize wires the
 * button, and Setup then writes the texts, builds the line-up row and, when the first granted item
 * is a hero, reveals the new-hero panel. Both pictures take their skeleton from the hero's
 * template.
 */
#include "Scripts/UI/Popup/UIWinPopup.h"

#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/HeroPicture.h"
#include "Scripts/UI/Popup/LevelEndGoOn.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"

void UIWinPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (nextButton) nextButton->onClick.Add([this] { NextLevel(); });
}

// Each part checks its own controls, so a template without one of them still gets the rest.
void UIWinPopup::Setup(int totalWave, const std::vector<const ItemIngameSO*>& items) {
    // The win has already stored the next level.
    if (levelText) levelText->SetText("Level " + std::to_string(DataManager::Level() - 1));
    // A won level has played all its waves, so the total stands on both sides, as in "Wave 5/5".
    if (waveText) waveText->SetText("Wave " + std::to_string(totalWave) + "/" + std::to_string(totalWave));
    if (holderChar && elementPrefab) AddLineUpIcons();
    if (newItem && skeletonGraphic && !items.empty() && items.front()) ShowNewHero(*items.front());
}

void UIWinPopup::AddLineUpIcons() {
    const ItemObjectContainerSO* catalogue = DataManager::Instance()->itemObjectContainer;
    engine::GameObject& holder = holderChar->gameObject();
    for (int id : DataManager::Instance()->GetLineUp()) {
        const auto* hero = catalogue->GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        if (!hero) continue;  // an id the catalogue lacks has no icon to show
        engine::GameObject* element = engine::Instantiate(*elementPrefab, &holder);
        element->SetActive(true);
        engine::GameObject& icon = element->transform().GetChild(0)->gameObject();
        icon.GetComponent<engine::Image>()->SetSprite(hero->icon);
        if (auto* picture = icon.GetComponentInChildren<engine::SkeletonGraphic>()) {
            picture->skeletonData = HeroTemplateSkeleton(*hero);
            picture->Initialize(true, true);
        }
    }
    // Counts the holder's children rather than the line-up, since skipped heroes leave no icon.
    // Three children 100 apart stand at -100, 0 and 100.
    int count = holder.transform().childCount();
    for (int i = 0; i < count; ++i) {
        float x = (i - (count - 1) / 2.0f) * iconSpacing;
        holder.transform().GetChild(i)->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({x, 0});
    }
}

void UIWinPopup::ShowNewHero(const ItemIngameSO& item) {
    // Rewards list their hero first; anything else leaves the panel as the template has it.
    const auto* hero = dynamic_cast<const CharacterObjectSO*>(&item);
    if (!hero) return;
    newItem->SetActive(true);
    // The data is set before Initialize, and the animation after it, on the state that Initialize
    // has prepared.
    skeletonGraphic->skeletonData = HeroTemplateSkeleton(*hero);
    skeletonGraphic->Initialize(true);
    skeletonGraphic->state().SetAnimation(0, "idle", true);
}

void UIWinPopup::NextLevel() { GoOnAfterLevelEnd(*this); }
