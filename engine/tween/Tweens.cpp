/*
 * Builds ready-made tweens for transforms, cameras, colours and timed calls. The value tweens go
 * through To, which wraps a getter and a setter in a ValueTween and adds it to the current
 * Runtime's tweens. Path and DelayedCall add their own tween objects there directly.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

// Sets no link, since plain functions name no target: the caller chains SetLink to whatever get
// and set reach into.
TweenHandle Tweens::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    auto getAlpha = [get] { return get().a; };
    // Reads the colour afresh at each write, so a red changed by other code halfway through the
    // fade is kept and just the alpha is replaced.
    auto setAlpha = [get, set](float a) { set(get().WithAlpha(a)); };
    return To(getAlpha, setAlpha, alpha, duration);
}

TweenHandle Tweens::Move(Transform& transform, glm::vec3 to, float duration) {
    // The lambdas outlive this call, so they hold a plain pointer; the link below ends the tween
    // along with the object it points into.
    Transform* t = &transform;
    return To([t] { return t->position(); }, [t](glm::vec3 p) { t->SetPosition(p); }, to, duration)
        .SetLink(&transform.gameObject());
}

TweenHandle Tweens::MoveLocal(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->localPosition(); }, [t](glm::vec3 p) { t->SetLocalPosition(p); }, to, duration)
        .SetLink(&transform.gameObject());
}

TweenHandle Tweens::Scale(Transform& transform, glm::vec3 to, float duration) {
    Transform* t = &transform;
    return To([t] { return t->localScale(); }, [t](glm::vec3 s) { t->SetLocalScale(s); }, to, duration)
        .SetLink(&transform.gameObject());
}

PathTweenHandle Tweens::Path(Transform& transform, std::vector<glm::vec3> waypoints, float duration) {
    auto tween = std::make_unique<PathTween>(transform, std::move(waypoints), duration);
    return PathTweenHandle(Runtime::Current().tweens().Add(std::move(tween))).SetLink(&transform.gameObject());
}

TweenHandle Tweens::OrthographicSize(Camera& camera, float to, float duration) {
    Camera* c = &camera;
    return To([c] { return c->orthographicSize; }, [c](float size) { c->orthographicSize = size; }, to, duration)
        .SetLink(&camera);
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call) {
    // A bare Tween writes no value and just lets the seconds pass; the call hangs on its
    // completion, so killing it without completion drops the call.
    auto tween = std::make_unique<Tween>(seconds);
    return TweenHandle(Runtime::Current().tweens().Add(std::move(tween))).OnComplete(std::move(call));
}

}  // namespace engine
