#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <iterator>

namespace engine {

void TweenManager::AddTween(std::unique_ptr<Tween> tween) {
    (updating_ ? madeDuringUpdate_ : tweens_).push_back(std::move(tween));
}

template <class Visit>
void TweenManager::ForEach(Visit visit) const {
    for (const auto& tween : tweens_) visit(*tween);
    for (const auto& tween : madeDuringUpdate_) visit(*tween);
}

void TweenManager::Kill(const void* tag) {
    if (!tag) return;
    ForEach([tag](Tween& tween) {
        if (tween.tag() == tag) tween.Kill();
    });
}

int TweenManager::ActiveCount() const {
    int count = 0;
    ForEach([&count](Tween& tween) { count += tween.IsActive() ? 1 : 0; });
    return count;
}

void TweenManager::Update(float scaledDt, float unscaledDt) {
    // Each tween is its own heap block and reads its links' life records: ask for those a few
    // tweens ahead, so the waits overlap.
    constexpr size_t kTweenAhead = 8, kLinksAhead = 4;
    for (FrameAnimator* animator : animators_) animator->Animate(scaledDt, unscaledDt);
    updating_ = true;
    size_t count = tweens_.size();
    stillActive_.resize(count);
    // By index: callbacks may add tweens, which wait in madeDuringUpdate_ meanwhile.
    for (size_t i = 0; i < count; ++i) {
        if (i + kTweenAhead < count) __builtin_prefetch(tweens_[i + kTweenAhead].get());
        if (i + kLinksAhead < count) tweens_[i + kLinksAhead]->Prefetch();
        stillActive_[i] = tweens_[i]->Step(scaledDt, unscaledDt);
    }
    updating_ = false;

    // One killed by a later tween's callback after its own step goes at the next update.
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i)
        if (stillActive_[i]) std::swap(tweens_[kept++], tweens_[i]);
    tweens_.resize(kept);
    std::move(madeDuringUpdate_.begin(), madeDuringUpdate_.end(), std::back_inserter(tweens_));
    madeDuringUpdate_.clear();
}

void TweenManager::Clear() {
    ForEach([](Tween& tween) { tween.Kill(); });
    if (updating_) return;  // freed once the running update is over
    tweens_.clear();
    madeDuringUpdate_.clear();
}

}  // namespace engine
