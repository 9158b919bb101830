/*
 * Counts a timer down by the deltas it is fed and raises its event when the time is used up.
 */
#include "Scripts/Common/Helper.h"

Helper::Counter::Counter(float duration, std::function<void()> complete) { Setup(duration, std::move(complete)); }

void Helper::Counter::Setup(float duration, std::function<void()> complete) {
    OnComplete.Clear();
    if (complete) OnComplete.Add(std::move(complete));
    IsPause = false;
    IsActive = true;
    Timer = duration > 0 ? duration : 0.000001f;
}

void Helper::Counter::UpdateCounter(float delta) {
    if (IsPause || Timer <= 0 || !IsActive) return;
    Timer -= delta;
    if (Timer > 0) return;
    // Cleared before the event is raised, so a subscriber that calls Setup on this counter does
    // not have its restart undone.
    IsActive = false;
    OnComplete.RaiseIfSubscribed();
}

void Helper::Counter::Cancel() {
    Timer = 0;
    IsActive = false;
}
