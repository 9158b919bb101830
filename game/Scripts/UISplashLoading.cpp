/*
 * A timer drives the bar: StartLoading resets it, Update adds each frame's time and draws the
 * share reached, and the frame that reaches the duration ends the run.
 */
#include "Scripts/UISplashLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void UISplashLoading::StartLoading(float seconds, std::function<void()> callBack) {
    onComplete = std::move(callBack);
    gameObject().SetActive(true);
    duration = seconds;
    timer = 0;
    fillImg->SetFillAmount(0);
    IsActive = true;
}

void UISplashLoading::Update() {
    if (!IsActive) return;
    timer += engine::Time::DeltaTime();
    // A duration of 0 or less is full at once (and never divides by it).
    ShowProgress(duration > 0 ? timer / duration : 1);
    if (timer < duration) return;
    // Cleared before the callback, so later updates do not finish the same run again.
    IsActive = false;
    gameObject().SetActive(false);
    if (onComplete) onComplete();
}

void UISplashLoading::ShowProgress(float progress) {
    fillImg->SetFillAmount(progress);
    // At a progress of 0.25 the marker stands at 178.75 of 715 units and the label reads 25%; the
    // marker's height is kept.
    rect->SetAnchoredPosition({std::clamp(progress, 0.0f, 1.0f) * kBarLength, rect->anchoredPosition().y});
    percentext->SetText(std::to_string(std::lround(progress * 100)) + "%");
}
