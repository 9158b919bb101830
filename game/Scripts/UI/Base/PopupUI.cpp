#include "Scripts/UI/Base/PopupUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void PopupUI::Initialize(UIManager* manager) {
    uiManager = manager;
    gameObject().SetActive(false);
    isShowing_ = false;
}

void PopupUI::Show(std::function<void()> close) {
    onClose = std::move(close);
    isShowing_ = true;
    gameObject().SetActive(true);
}

void PopupUI::Hide() {
    if (!isShowing_) return;
    isShowing_ = false;
    engine::Tweens::DelayedCall(kCloseDelay, [this] { FinishHiding(); }).SetRealTime().SetTag(this).SetLink(this);
}

void PopupUI::FinishHiding() {
    gameObject().SetActive(false);
    std::function<void()> close = std::move(onClose);
    onClose = nullptr;
    if (close) close();
    engine::Destroy(&gameObject());
}
