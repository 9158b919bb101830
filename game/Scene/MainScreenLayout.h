#pragma once
// The main screen's template "UI/Screens/UIMainScreen" and that of one of its hero buttons: on the
// night background, a title, the team panel with its five line-up slots (open from levels 1, 1,
// 3, 8 and 10), the heroes panel with the catalogue's heroes in rows of five, and the play button
// with the stored level under its caption. Everything stands in the 1080 x 1920 middle of the
// canvas, so a tablet's wider canvas only adds room at the sides.
#include "engine/core/Resources.h"

inline constexpr const char* kSelectCharacterButtonTemplate = "UI/Elements/UISelectCharacterButton";

void RegisterMainScreenTemplate(engine::Resources& resources);
