#pragma once
// The win popup's template "UI/Popups/UIWinPopup" and the template of one of its line-up icons:
// a gold ribbon, the level won and its waves, the line-up's icons in a captioned row, the new-hero
// panel (hidden until a win grants a hero; the cheering mascot shows in its place) and the next
// button.
#include "engine/animation/SkeletonData.h"
#include "engine/core/Resources.h"

inline constexpr const char* kWinHeroIconTemplate = "UI/Elements/WinHeroIcon";

void RegisterWinPopupTemplate(engine::Resources& resources, engine::SkeletonDataPtr mascot);
