#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

bool Tween::IsActive() {
    if (!IsAlive()) return false;
    for (const Handle<Object>& link : links_) {
        if (!link) {
            MarkDead();
            return false;
        }
    }
    return true;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (!complete) {
        MarkDead();
        return;
    }
    if (finishing_) return;  // already on its way to the end
    if (!begun_) SetOff();
    if (IsActive()) Finish();
}

void Tween::Step(float scaledDt, float unscaledDt) {
    if (!IsActive()) return;
    elapsed_ += realTime_ ? unscaledDt : scaledDt;
    if (elapsed_ < delay_) return;
    if (!begun_) {
        SetOff();
        if (!IsActive()) return;
    }
    float progress = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1.0f;
    if (progress >= 1) {
        Finish();
        return;
    }
    Advance(progress);
}

void Tween::SetOff() {
    begun_ = true;
    Begin();
}

void Tween::Advance(float progress) {
    Apply(Evaluate(ease_, progress));
    if (!IsActive()) return;
    if (onUpdate_) onUpdate_();
}

void Tween::Finish() {
    finishing_ = true;
    Advance(1);
    if (!IsActive()) return;
    MarkDead();
    if (onComplete_) onComplete_();
}

}  // namespace engine
