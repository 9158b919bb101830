#include "Scripts/UI/Popup/UIWinPopup.h"

#include <string>

#include "Scripts/Manager/DataManager.h"

void UIWinPopup::Setup(int totalWave, const std::vector<const ItemIngameSO*>& items) {
    panel->title = "Victory!";
    // The win has already stored the next level.
    panel->lines = {"Level " + std::to_string(DataManager::Level() - 1),
                    "Wave " + std::to_string(totalWave) + "/" + std::to_string(totalWave)};
    if (!items.empty()) panel->lines.push_back("New hero: " + items.front()->itemName);
}
