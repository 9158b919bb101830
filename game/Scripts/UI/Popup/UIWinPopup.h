#pragma once
// Shown when a level is won: the level just won, its waves and the new hero it granted, if any.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/UI/Popup/UILevelEndPopup.h"

class UIWinPopup : public UILevelEndPopup {
public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<engine::Text> waveText;
    // Names the new hero; shown only when the win granted one.
    engine::Handle<engine::Text> newItem;

    UIWinPopup() : UILevelEndPopup("Victory!", "Next") {}

    // items: what the win granted, none when nothing.
    void Setup(int totalWave, const std::vector<const ItemIngameSO*>& items);
    void NextLevel() { GoOn(); }

protected:
    void Awake() override;
};
