#pragma once
// One running tween: after an optional delay it moves from where its target is when it sets off to
// an end value over a duration, along an ease, then completes. A delayed call is a tween that
// writes nothing and only completes. The TweenManager owns every tween; game code reaches one only
// through a weak TweenHandle (TweenHandle.h) and makes them through the Tweens facade (Tweens.h).
//
// One step, with the frame time of its clock (game time, or real time when flagged):
//   - killed, or any linked object destroyed: nothing more, ever (no callbacks);
//   - still inside the delay: nothing;
//   - the step that ends the delay sets the tween off (Begin: it reads its start value) and then
//     advances it by the time left over;
//   - writes the value for the eased progress, then runs OnUpdate;
//   - at the end of the duration: writes the end value, runs OnUpdate, then completes (OnComplete).
#include <functional>
#include <vector>

#include "engine/core/Life.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween : public Object {
public:
    explicit Tween(float duration);

    // Stops the tween. With complete = true it first jumps to its end (setting off if it had not,
    // writing the end value, running OnUpdate and OnComplete), unless a linked object is gone.
    // Safe from inside any callback, of this tween or another.
    void Kill(bool complete = false);

    // Not killed or completed, and every linked object still alive.
    bool IsActive();
    const void* tag() const { return tag_; }

    // Advances by the frame time of this tween's clock; whether it is still active after the step.
    // Called by the TweenManager.
    bool Step(float scaledDt, float unscaledDt);
    // Asks the memory that the next step's checks read (the linked objects' life records).
    void Prefetch() const { link_.Prefetch(); }

protected:
    // The delay is over: read the start value. Empty for a delayed call.
    virtual void Begin() {}
    // Write the value at this eased progress (1 at the end; an overshooting ease may pass 1).
    // A callback run from here may kill the tween: go on only while IsActive() holds.
    virtual void Apply(float easedProgress) {}

private:
    template <class Self> friend class BasicTweenHandle;
    void SetOff();
    void Advance(float progress);
    void Finish();
    void End();

    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;  // since creation, the delay included
    Ease ease_ = kDefaultEase;
    bool realTime_ = false;
    bool begun_ = false;
    bool finishing_ = false;
    bool ended_ = false;  // killed or completed: its own life record need not be read
    const void* tag_ = nullptr;
    void AddLink(Object* owner);
    bool LinksAlive() const;

    // Almost every tween has one link at most: kept in place, the rest in a list.
    bool linked_ = false;
    Handle<Object> link_;
    std::vector<Handle<Object>> moreLinks_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
};

}  // namespace engine
