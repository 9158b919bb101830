#pragma once
// Shown by the in-game screen's pause button while the game is paused; closing it resumes.
#include "Scripts/UI/Base/PopupUI.h"

class UIPausePopup : public PopupUI {};
