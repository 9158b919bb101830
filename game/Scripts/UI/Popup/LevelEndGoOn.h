#pragma once
// What the win and lose popups' buttons share: the popup hides, then from stored level 5 on the
// game goes back to the main screen, and below it plays the stored level at once (after a win
// that is the next level, after a loss the same one again).
#include "Scripts/UI/Base/PopupUI.h"

// From this stored level on, a level's end leads to the main screen.
inline constexpr int kLevelEndToMainScreenFrom = 5;

// Nothing while the popup is not showing (it is closing after a first press) or while a load
// runs, so a level is loaded once however often the button is pressed.
void GoOnAfterLevelEnd(PopupUI& popup);
