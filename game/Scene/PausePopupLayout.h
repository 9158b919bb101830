#pragma once
// The pause popup's template "UI/Popups/UIPausePopup", kept between showings: a blue ribbon, the
// music, sound and vibration buttons in a row, each greyed by its off mark, and the resume button
// that closes it.
#include "engine/core/Resources.h"

void RegisterPausePopupTemplate(engine::Resources& resources);
