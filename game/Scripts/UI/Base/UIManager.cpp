#include "Scripts/UI/Base/UIManager.h"

#include "engine/tween/Tweens.h"

void UIManager::Loading(float, std::function<void()> callBack, std::function<void()> complete) {
    if (callBack) engine::Tweens::DelayedCall(kCurtainClosed, std::move(callBack)).SetRealTime().SetLink(this);
    if (complete) engine::Tweens::DelayedCall(kCurtainOpened, std::move(complete)).SetRealTime().SetLink(this);
}
