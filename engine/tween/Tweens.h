#pragma once
// What game code calls to animate and to wait: each call makes a tween in the current Runtime's
// TweenManager (see TweenManager.h for when tweens run and how they end) and returns its handle,
// onto which the settings chain:
//   Tweens::Scale(panel, glm::vec3(1.1f), 0.3f).SetRealTime().SetTag(this).OnComplete(...);
//   Tweens::DelayedCall(1.5f, [this] { Win(); }).SetRealTime();
// Every tween sets off from its target's value at that moment (after the delay) and uses
// kDefaultEase unless given another. The transform and camera tweens are linked to their target,
// so they die with it; a getter/setter tween should be linked (SetLink) to what it reaches into.
// A new target is one line on To: e.g. an image's fill is
//   Tweens::To([image] { return image->fillAmount; }, [image](float v) { image->fillAmount = v; },
//              amount, duration).SetLink(image)
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Camera;
class Transform;

struct Tweens {
    // Any value with a getter and a setter; its type (float, int, glm::vec2/3/4 or Color) is what
    // the getter returns. An int tween writes whole values, rounded to nearest.
    template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
    static TweenHandle To(Get get, Set set, std::type_identity_t<T> to, float duration) {
        auto tween = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, duration);
        return TweenHandle(Runtime::Current().tweens().Add(std::move(tween)));
    }
    // The alpha of a colour only; the other channels are kept as they are at each write.
    static TweenHandle Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);

    // World position.
    static TweenHandle Move(Transform& transform, glm::vec3 to, float duration);
    static TweenHandle MoveLocal(Transform& transform, glm::vec3 to, float duration);
    // Local scale (a transform's only settable scale).
    static TweenHandle Scale(Transform& transform, glm::vec3 to, float duration);
    // Through world waypoints; see PathTween.h for the numbering of OnWaypointChange.
    static PathTweenHandle Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration);
    static TweenHandle OrthographicSize(Camera& camera, float to, float duration);

    // Runs call after this many seconds of game time (real time with SetRealTime()); 0 runs it at
    // the next tween update. Kill(true) runs it at once.
    static TweenHandle DelayedCall(float seconds, std::function<void()> call);

    // Kills every tween and delayed call with this tag, without completion.
    static void Kill(const void* tag) { Runtime::Current().tweens().Kill(tag); }
    static int ActiveCount() { return Runtime::Current().tweens().ActiveCount(); }
};

}  // namespace engine
