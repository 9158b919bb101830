/*
 * Sets a star's fill at once or tweens it, tagging the tween with the star so that OnDestroy can
 * kill it and its completion callback.
 */
#include "Scripts/UI/Popup/UIStar.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"

void UIStar::FillImage(float amount, bool isAnim, std::function<void()> OnComplete) {
    if (!isAnim) {
        fill->SetFillAmount(amount);
        return;
    }
    engine::UiTweens::Fill(*fill, amount, kFillSeconds)
        .SetEase(engine::Ease::OutQuad)
        .SetRealTime()
        .SetTag(this)
        .OnComplete([done = std::move(OnComplete)] {
            if (done) done();
        });
}

void UIStar::OnDestroy() { engine::Tweens::Kill(this); }
