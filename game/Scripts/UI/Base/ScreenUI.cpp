#include "Scripts/UI/Base/ScreenUI.h"

#include "engine/core/GameObject.h"

void ScreenUI::Active() { gameObject().SetActive(true); }

void ScreenUI::Deactive() { gameObject().SetActive(false); }
