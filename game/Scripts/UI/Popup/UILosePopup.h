#pragma once
// Shown when the base's health runs out.
#include "Scripts/UI/Popup/UILevelEndPopup.h"

class UILosePopup : public UILevelEndPopup {
public:
    UILosePopup() : UILevelEndPopup("Defeat", "Retry") {}

    void Continue() { GoOn(); }
};
