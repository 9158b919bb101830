#include "Scripts/UI/Popup/UILevelEndPopup.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Base/UIPointer.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void UILevelEndPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    panel = gameObject().AddComponent<UIPopupPanel>();
}

void UILevelEndPopup::Show(std::function<void()> close) {
    PopupUI::Show(std::move(close));
    engine::Tweens::DelayedCall(kGoOnDelay, [this] { GoOn(); }).SetRealTime().SetLink(this);
}

void UILevelEndPopup::GoOn() {
    if (!isShowing()) return;
    Hide();
    GameManager::Instance()->Next();
}

void UILevelEndPopup::Update() {
    if (isShowing() && PressedAnywhere()) GoOn();
}
