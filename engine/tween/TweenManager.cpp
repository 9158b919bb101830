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
    updating_ = true;
    // By index: callbacks may add tweens, which wait in madeDuringUpdate_ meanwhile.
    for (size_t i = 0; i < tweens_.size(); ++i) tweens_[i]->Step(scaledDt, unscaledDt);
    updating_ = false;

    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& tween) { return !tween->IsActive(); });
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
