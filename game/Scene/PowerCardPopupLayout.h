#pragma once
// The power-card popup as its template lays it out: the dimmed screen, which is also the press
// area of hold-to-peek, and a white panel under a "Level up" banner with room for three cards
// stacked one above another. Also the templates the popup makes its cards from (a dark card with
// its icon on the left, the description and its row of stars on the right), the star of that row
// and the cards' icons.
#include "engine/core/Resources.h"

inline constexpr const char* kPowerCardTemplate = "UI/PowerCard/UIPowerCardItem";
inline constexpr const char* kPowerCardStarTemplate = "UI/PowerCard/UIStar";

void RegisterPowerCardPopupTemplate(engine::Resources& resources);
