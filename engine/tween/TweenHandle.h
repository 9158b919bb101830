#pragma once
// Weak handles to tweens, and the settings that chain onto a new tween so that the call reads as a
// sentence:
//   Tweens::Move(transform(), target, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
// A handle may be kept (for instance to stop a running tween later); it tests inactive once the
// tween has completed, was killed, or lost a linked object, and every call on it then does nothing.
// Settings are meant for a tween just made: a later change applies from the next step on.
#include <cassert>
#include <functional>
#include <utility>

#include "engine/core/Life.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {

template <class Self>
class BasicTweenHandle {
public:
    bool IsActive() const {
        Tween* tween = tween_.Get();
        return tween && tween->IsActive();
    }
    // See Tween::Kill: without completion unless asked.
    void Kill(bool complete = false) {
        if (Tween* tween = tween_.Get()) tween->Kill(complete);
    }

    // The curve; kDefaultEase when never set.
    Self& SetEase(Ease ease) {
        return Change([&](Tween& t) { t.ease_ = ease; });
    }
    // Seconds of the tween's own clock before it sets off.
    Self& SetDelay(float seconds) {
        return Change([&](Tween& t) { t.delay_ = seconds > 0 ? seconds : 0; });
    }
    // Any object's address, for Tweens::Kill(tag). Tweens are untagged by default.
    Self& SetTag(const void* tag) {
        return Change([&](Tween& t) { t.tag_ = tag; });
    }
    // The tween dies, without completing, as soon as owner is destroyed (a game object or a
    // component; a pooled object's life ending counts). Links add up: the transform and camera
    // tweens already link their target's owner, and SetLink adds another.
    Self& SetLink(Object* owner) {
        assert(owner && "link to nothing");
        return Change([&](Tween& t) { t.AddLink(owner); });
    }
    // Advance by real time instead of game time: unaffected by the time scale.
    Self& SetRealTime(bool realTime = true) {
        return Change([&](Tween& t) { t.realTime_ = realTime; });
    }
    // After every write of the value (never during the delay).
    Self& OnUpdate(std::function<void()> callback) {
        return Change([&](Tween& t) { t.onUpdate_ = std::move(callback); });
    }
    // Once, after the end value is written. Not on a kill without completion.
    Self& OnComplete(std::function<void()> callback) {
        return Change([&](Tween& t) { t.onComplete_ = std::move(callback); });
    }

protected:
    BasicTweenHandle() = default;
    explicit BasicTweenHandle(Tween* tween) : tween_(tween) {}

    template <class Edit>
    Self& Change(Edit edit) {
        if (IsActive()) edit(*tween_.Get());
        return static_cast<Self&>(*this);
    }

    Handle<Tween> tween_;
};

class TweenHandle : public BasicTweenHandle<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween* tween) : BasicTweenHandle(tween) {}
};

// A path tween's handle: the common settings plus the per-point callback.
class PathTweenHandle : public BasicTweenHandle<PathTweenHandle> {
public:
    PathTweenHandle() = default;
    explicit PathTweenHandle(PathTween* tween) : BasicTweenHandle(tween) {}

    // Runs with each point's number as it is reached (see PathTween.h).
    PathTweenHandle& OnWaypointChange(std::function<void(int)> callback) {
        return Change([&](Tween& t) { static_cast<PathTween&>(t).onWaypointChange_ = std::move(callback); });
    }

    operator TweenHandle() const { return TweenHandle(tween_.Get()); }
};

}  // namespace engine
