#include "Scripts/UI/Popup/UILosePopup.h"

void UILosePopup::Initialize(UIManager* manager) {
    UILevelEndPopup::Initialize(manager);
    panel->title = "Defeat";
    panel->lines = {"The base has fallen"};
}
