#pragma once
// The tweens and delayed calls of one Runtime. Tweens animate a value over time (a float, an int, a
// vector, a colour, a transform's position or scale, a path, a camera's size); delayed calls run a
// function after some seconds. Game code makes both through the Tweens facade (Tweens.h) and keeps,
// at most, weak TweenHandles; the manager owns every tween until it completes or is killed.
//
// When it runs: the Runtime calls Update once per frame, after the routines and before the end-of-
// frame destroy phase (Runtime.h). Tweens run in game time (the scaled frame time) unless flagged
// to run in real time. The game's pause is a game state, not a time scale, so tweens and delayed
// calls go on while the game is paused.
//
// Order and timing:
//   - Tweens step in creation order, so of two tweens writing one value the later-made one wins.
//   - A tween made before a frame's update (between frames, in a component's Update or a routine)
//     takes its first step in that update, by that frame's time; one made during an update (in a
//     tween callback) takes its first step in the next frame's update. So a duration of 0, or a
//     delayed call of 0 seconds, completes at the next update, never inside the call that made it.
//   - Killing tweens, the running one included, and making new ones is safe from any callback.
//   - A tween linked to an object (SetLink, and the transform and camera tweens) dies without
//     completing as soon as the object is destroyed, and is never stepped again.
//
// The pieces: Ease.h (curves), Tween.h (one tween's step), ValueTween.h and PathTween.h (the two
// kinds that write), TweenHandle.h (weak handles and the chained settings), Tweens.h (the facade).
#include <memory>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Whatever animates many things of its own in one step, instead of one tween each (the floating
// texts). Stepped with the tweens, just before them, so that what it starts keeps a tween's timing.
class FrameAnimator {
public:
    virtual void Animate(float scaledDt, float unscaledDt) = 0;

protected:
    ~FrameAnimator() = default;
};

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes ownership; the tween starts as described above.
    template <class T>
    T* Add(std::unique_ptr<T> tween) {
        T* added = tween.get();
        AddTween(std::move(tween));
        return added;
    }

    // Kills, without completion, every active tween and delayed call with this tag. A null tag
    // (the untagged ones) kills nothing.
    void Kill(const void* tag);
    // Tweens and delayed calls that have neither completed nor been killed.
    int ActiveCount() const;

    // Steps the animators in the order they were added, then the tweens.
    void Update(float scaledDt, float unscaledDt);
    // Kills everything without completion (the end of a run).
    void Clear();

    // An animator stays until it is removed; remove it before it goes (not from inside Update).
    void AddAnimator(FrameAnimator& animator) { animators_.push_back(&animator); }
    void RemoveAnimator(FrameAnimator& animator) { std::erase(animators_, &animator); }

private:
    void AddTween(std::unique_ptr<Tween> tween);
    template <class Visit>
    void ForEach(Visit visit) const;

    std::vector<std::unique_ptr<Tween>> tweens_;
    std::vector<std::unique_ptr<Tween>> madeDuringUpdate_;
    std::vector<char> stillActive_;  // by the index in tweens_, as each stepped
    std::vector<FrameAnimator*> animators_;
    bool updating_ = false;
};

}  // namespace engine
