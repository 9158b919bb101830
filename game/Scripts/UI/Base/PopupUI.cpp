/*
 * Carries a popup from opening to its final clean-up. Show stores the close callback, starts the
 * opening tweens and activates the object; Hide starts the closing tweens and a delayed call that
 * ends in FinishHiding. These closing steps are tagged with the popup, so a Show in between
 * cancels them together. isShowing_ drops as soon as Hide begins, while the object stays active
 * until the delay is over.
 */
#include "Scripts/UI/Base/PopupUI.h"

#include <utility>

#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

using engine::Ease;
using engine::Tweens;
using engine::UiTweens;

namespace {

constexpr float kPunchScale = 1.1f;
constexpr float kPunchGrowSeconds = 0.3f;
constexpr float kPunchSettleSeconds = 0.1f;
constexpr float kPunchShrinkSeconds = 0.3f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kFadeSeconds = 0.3f;

}  // namespace

// Has to run before the first Show, which sets the background's alpha to 0: the laid-out alpha is
// read here.
void PopupUI::Initialize(UIManager* manager) {
    uiManager = manager;
    gameObject().SetActive(false);
    isShowing_ = false;
    if (fadeBG) currentAlpha = fadeBG->color().a;
}

void PopupUI::Show(std::function<void()> close) {
    // The closing tweens and the pending close are tagged with the popup.
    Tweens::Kill(this);
    onClose = std::move(close);
    isShowing_ = true;
    // An animated panel is put at scale 0 or off screen before the object is activated, so it does
    // not flash at its final place.
    if (mainPopUp) OpenPanel();
    if (fadeBG && animType == AnimShowPopUp::ScalePunch) {
        // The colour turns black whatever the template gave it; only the alpha is brought back.
        fadeBG->SetColor({0, 0, 0, 0});
        UiTweens::Fade(*fadeBG, currentAlpha, kFadeSeconds).SetEase(Ease::OutQuad);
    }
    gameObject().SetActive(true);
    OnShow.RaiseIfSubscribed(this);
}

void PopupUI::OpenPanel() {
    engine::RectTransform& panel = *mainPopUp;
    switch (animType) {
        case AnimShowPopUp::ScalePunch: {
            engine::Handle<engine::RectTransform> target = mainPopUp;
            panel.transform().SetLocalScale(glm::vec3(0));
            Tweens::Scale(panel.transform(), glm::vec3(kPunchScale), kPunchGrowSeconds).OnComplete([target] {
                if (target) Tweens::Scale(target->transform(), glm::vec3(1), kPunchSettleSeconds);
            });
            break;
        }
        case AnimShowPopUp::MoveMent: {
            float y = panel.anchoredPosition().y;
            panel.SetAnchoredPosition({kOffScreenX, y});
            UiTweens::AnchorPos(panel, {0, y}, kSlideSeconds).SetEase(Ease::OutQuad);
            break;
        }
        case AnimShowPopUp::None: break;
    }
}

void PopupUI::Hide() {
    if (!isShowing_) return;
    isShowing_ = false;
    // With isAniClose off nothing moves, yet the popup stays in view for this delay.
    float delay = kCloseDelay;
    if (isAniClose) {
        if (mainPopUp) delay = ClosePanel();
        if (fadeBG && animType == AnimShowPopUp::ScalePunch)
            UiTweens::Fade(*fadeBG, 0, kFadeSeconds).SetEase(Ease::OutQuad).SetTag(this);
    }
    Tweens::DelayedCall(delay, [this] { FinishHiding(); }).SetRealTime().SetTag(this).SetLink(this);
}

float PopupUI::ClosePanel() {
    engine::RectTransform& panel = *mainPopUp;
    switch (animType) {
        case AnimShowPopUp::ScalePunch: {
            engine::Handle<engine::RectTransform> target = mainPopUp;
            // Growing for 0.1 s and shrinking for 0.3 s make 0.4 s, so the panel is gone just
            // before the 0.42 s delay ends. The shrink needs its own tag, or a Show during it
            // would not stop it.
            Tweens::Scale(panel.transform(), glm::vec3(kPunchScale), kPunchSettleSeconds)
                .SetTag(this)
                .OnComplete([this, target] {
                    if (target)
                        Tweens::Scale(target->transform(), glm::vec3(0), kPunchShrinkSeconds)
                            .SetEase(Ease::OutQuart)
                            .SetTag(this);
                });
            return kScalePunchCloseDelay;
        }
        case AnimShowPopUp::MoveMent:
            UiTweens::AnchorPosX(panel, kOffScreenX, kSlideSeconds).SetEase(Ease::Linear).SetTag(this);
            return kMoveMentCloseDelay;
        case AnimShowPopUp::None: break;
    }
    return kCloseDelay;
}

void PopupUI::FinishHiding() {
    gameObject().SetActive(false);
    // Taken out before it runs, so a callback that shows the popup again keeps its own.
    std::function<void()> close = std::exchange(onClose, nullptr);
    if (close) close();
    if (onHide) onHide();
    OnHide.RaiseIfSubscribed(this);
    if (isCache) return;
    OnDestroyPopup.RaiseIfSubscribed(this);
    OnPopupDestroyed();
}
