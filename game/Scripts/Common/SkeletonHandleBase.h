#pragma once
// What AnimationHandle (world skeletons) and SkeletonGraphicHandle (interface skeletons) share: a
// component on the skeleton's own object that plays animations by name on numbered tracks and
// remembers, per track, the looping animation it set, so that asking again for a looping animation
// it already set does not restart it.
//
// Every entry returned may be nullptr: a track that has emptied, a name the skeleton lacks, or an
// object without a skeleton. Entries live as long as the skeleton's state keeps them (see
// engine/animation/TrackEntry.h).
#include <map>
#include <string>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class SkeletonHandleBase : public engine::Component {
public:
    using EventDelegate = engine::AnimationState::EventHandler;

    // Track index -> the animation name last set there by this handle ("" after a clear).
    std::map<int, std::string> layerAnimator;

    // Plays on `layer` now. A looping animation already remembered on the layer is not restarted:
    // the track's current entry comes back. A non-looping one that is not the last state empties
    // the track when it ends. Nothing (or an unknown name) empties the track.
    engine::TrackEntry* PlayAnimation(std::string_view stateName, float mixDuration, int layer, bool isLoop,
                                      bool isLastState);
    engine::TrackEntry* PlayAnimation(const engine::Animation* animation, float mixDuration, int layer, bool isLoop,
                                      bool isLastState);
    // Queues by the state's rules; an unknown name is an error line and nullptr.
    engine::TrackEntry* AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay);
    engine::TrackEntry* AddAnimation(const engine::Animation* animation, int layer, bool isLoop, float delay);
    // timeScale is not used: the queued animation plays at the state's speed.
    engine::TrackEntry* AddAnimation(const engine::Animation* animation, int layer, bool isLoop, float delay,
                                     float timeScale);
    void ClearTrack(int index);
    const engine::Animation* GetAnimation(std::string_view animationName);

    // The token to remove the listener with; 0 (nothing subscribed) without a skeleton.
    engine::EventToken AddEventListener(EventDelegate eventDelegate);
    void RemoveEventListener(engine::EventToken eventDelegate);
    // 0 freezes the skeleton, events included; 1 is normal speed.
    void SetTimeScale(float timeScale);

    virtual void ResetAnimator() = 0;
    virtual void Deactive();
    virtual void Active();

protected:
    // The skeleton on this object, found and initialised on first use; nullptr when there is none.
    virtual engine::SkeletonRenderer* Skeleton() = 0;
    engine::TrackEntry* QueueEmptyAnimation(int layer, float mixDuration, float delay);

    // The lookup behind Skeleton(). The skeleton is a component of this same object, so it lives
    // exactly as long as the handle, through every pooled life.
    template <class T>
    T* FindSkeleton(T*& stored, bool quiet) {
        if (!stored) {
            stored = gameObject().GetComponent<T>();
            if (stored) stored->Initialize(true, quiet);
            else ReportMissingSkeleton();
        }
        return stored;
    }

private:
    void ReportMissingSkeleton();
    bool missingReported_ = false;
};
