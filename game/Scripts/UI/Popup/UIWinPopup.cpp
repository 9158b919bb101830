#include "Scripts/UI/Popup/UIWinPopup.h"

#include <string>

#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"

void UIWinPopup::Awake() {
    UILevelEndPopup::Awake();
    levelText = &popup_layout::AddRow(panel(), "Level", 120, 56);
    waveText = &popup_layout::AddRow(panel(), "Wave", 30, 48, engine::widgets::style::kMutedText);
    newItem = &popup_layout::AddRow(panel(), "NewItem", -70, 48, engine::widgets::style::kSecondary);
    newItem->gameObject().SetActive(false);
}

void UIWinPopup::Setup(int totalWave, const std::vector<const ItemIngameSO*>& items) {
    // The win has already stored the next level.
    levelText->SetText("Level " + std::to_string(DataManager::Level() - 1));
    waveText->SetText("Wave " + std::to_string(totalWave) + "/" + std::to_string(totalWave));
    if (items.empty()) return;
    newItem->SetText("New hero: " + items.front()->itemName);
    newItem->gameObject().SetActive(true);
}
