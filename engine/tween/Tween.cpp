/*
 * Drives one tween through SetOff, Advance and Finish to End, whether Step or a completing Kill
 * asks for it. Begin, Apply and the callbacks may end the tween, so IsActive is asked again before
 * going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

Tween::Tween(float duration) : duration_(std::max(duration, 0.0f)) {}

void Tween::AddLink(Object* owner) {
    if (!linked_) link_ = Handle<Object>(owner);
    else moreLinks_.emplace_back(owner);
    linked_ = true;
}

bool Tween::LinksAlive() const {
    if (!linked_) return true;
    return link_ && std::all_of(moreLinks_.begin(), moreLinks_.end(), [](const auto& link) { return bool(link); });
}

// More than a query: the first call that finds a linked object gone also ends the tween.
bool Tween::IsActive() {
    if (ended_) return false;
    if (LinksAlive()) return true;
    End();
    return false;
}

void Tween::End() {
    ended_ = true;
    MarkDead();
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (!complete) {
        End();
        return;
    }
    // An OnUpdate that calls Kill(true) during Finish would otherwise enter Finish again without
    // end.
    if (finishing_) return;  // already on its way to the end
    if (!begun_) SetOff();
    if (IsActive()) Finish();
}

bool Tween::Step(float scaledDt, float unscaledDt) {
    if (!IsActive()) return false;
    elapsed_ += realTime_ ? unscaledDt : scaledDt;
    if (elapsed_ < delay_) return true;
    if (!begun_) {
        SetOff();
        if (!IsActive()) return false;
    }
    // With a delay of 1 and a duration of 2, an elapsed time of 1.5 gives 0.25.
    float progress = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1.0f;
    if (progress >= 1) Finish();
    else Advance(progress);
    return IsActive();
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
    // Ended first, so a Kill from inside OnComplete does nothing.
    End();
    if (onComplete_) onComplete_();
}

}  // namespace engine
