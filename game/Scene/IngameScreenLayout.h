#pragma once
// The in-game screen as its template lays it out, on a root stretched over the screens' holder,
// around the board that the world camera draws in the middle: a slim bar along the top (gold,
// wave counter, enemies left, pause) with the experience bar under it, and along the bottom the
// card row with the trash can beside it over the refresh, fight and power-up buttons. The top
// bar stays within the 80 layout units above every board's frame and the bottom within the 540
// below it, on a phone (540 x 960) and a tablet (768 x 1024) alike. The victory burst plays over
// the middle. The card template is registered with it.
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "engine/core/Resources.h"

// skeletons must outlive the templates' use (the enemy icon and the cards' hero pictures).
void RegisterIngameScreenTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons);
