#pragma once
// The win popup's template "UI/Popups/UIWinPopup" and the template of one of its line-up icons:
// a gold ribbon, the level won and its waves, the line-up's icons in a row, the new-hero panel
// (hidden until a win grants a hero) and the next button.
#include "engine/core/Resources.h"

inline constexpr const char* kWinHeroIconTemplate = "UI/Elements/WinHeroIcon";

void RegisterWinPopupTemplate(engine::Resources& resources);
