/*
 * Switches the screen's object on and off; a screen that is not kept raises OnDestroyScreen and is
 * destroyed when it is deactivated.
 */
#include "Scripts/UI/Base/ScreenUI.h"

#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

void ScreenUI::Initialize(UIManager* manager) { uiManager = manager; }

void ScreenUI::Active() { gameObject().SetActive(true); }

void ScreenUI::Deactive() {
    gameObject().SetActive(false);
    if (isCache) return;
    OnDestroyScreen.RaiseIfSubscribed(this);
    engine::Destroy(&gameObject());
    OnScreenDestroyed();
}
