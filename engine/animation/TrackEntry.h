#pragma once
// One animation placed on a track of an AnimationState: playing (the track's current entry) or
// queued behind it. The state owns its entries; one that leaves the state (replaced, cleared or
// played out) tests dead at once through a Handle<TrackEntry> but is freed only when the state next
// updates, so a pointer received from a call or an event stays readable until then. Keep a
// Handle<TrackEntry>, not a pointer, across frames.
#include "engine/animation/Animation.h"
#include "engine/core/Life.h"

namespace engine {

class TrackEntry final : public Object {
public:
    // The empty animation (no motion, duration 0) when IsEmptyAnimation().
    const Animation& animation() const { return animation_; }
    bool IsEmptyAnimation() const { return empty_; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    // Seconds since the entry became current; 0 while it waits in the queue.
    float trackTime() const { return trackTime_; }
    // Where the animation stands: wraps when looping, stays on the last frame otherwise.
    float animationTime() const;
    // Played to its end without looping (it then holds its last frame until something follows).
    bool IsComplete() const { return !loop_ && trackTime_ >= animation_.duration; }
    // For an entry that was queued behind another: seconds after the start of that entry at which
    // this one takes over. The delay asked for when it started on an empty track.
    float delay() const { return delay_; }

    // Kept for the callers that ask for one; the stand-in switches animations at once.
    float mixDuration = 0;

private:
    friend class AnimationState;
    TrackEntry(int trackIndex, const Animation& animation, bool loop, bool empty)
        : animation_(animation), trackIndex_(trackIndex), loop_(loop), empty_(empty) {}
    void End() { MarkDead(); }

    Animation animation_;  // a copy: an entry never depends on the data it came from
    int trackIndex_;
    bool loop_;
    bool empty_;
    float trackTime_ = 0;
    float delay_ = 0;
    bool eventsStarted_ = false;  // the first pass also fires keys at its very start
};

}  // namespace engine
