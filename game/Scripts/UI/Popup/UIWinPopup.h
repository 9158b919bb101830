#pragma once
// Shown when a level is won: the level just won, its waves and whether it granted a new hero.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/UI/Popup/UILevelEndPopup.h"

class UIWinPopup : public UILevelEndPopup {
public:
    // items: what the win granted, none when nothing.
    void Setup(int totalWave, const std::vector<const ItemIngameSO*>& items);
    void NextLevel() { GoOn(); }
};
