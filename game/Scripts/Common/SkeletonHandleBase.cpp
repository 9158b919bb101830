/*
 * Turns requests for animations into calls on the skeleton's animation state. The derived handle
 * supplies the skeleton through Skeleton(), and without one the playback calls return nullptr or
 * do nothing. PlayAnimation reads and updates the names in layerAnimator and ClearTrack blanks
 * them, while the queueing calls leave them alone, so a queued animation is not remembered.
 */
#include "Scripts/Common/SkeletonHandleBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::TrackEntry* SkeletonHandleBase::PlayAnimation(std::string_view stateName, float mixDuration, int layer,
                                                      bool isLoop, bool isLastState) {
    return PlayAnimation(GetAnimation(stateName), mixDuration, layer, isLoop, isLastState);
}

engine::TrackEntry* SkeletonHandleBase::PlayAnimation(const engine::Animation* animation, float mixDuration,
                                                      int layer, bool isLoop, bool isLastState) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    if (!skeleton) return nullptr;
    engine::AnimationState& state = skeleton->state();
    // A layer has no record, an empty name or a remembered name, and the three cases act
    // differently below.
    auto remembered = layerAnimator.find(layer);
    if (!animation) {
        // With the name kept, a later request for the same loop would be taken as already playing
        // and would not start.
        if (remembered != layerAnimator.end()) remembered->second.clear();
        return state.SetEmptyAnimation(layer, 0);
    }
    if (remembered != layerAnimator.end()) {
        // On a layer with a record, a one-off overwrites the name too. After a looping "idle", a
        // one-off "hit" stores "hit", so the next request for "idle" starts it again. Repeating a
        // one-off always restarts it, because only loops return early.
        if (remembered->second != animation->name) remembered->second = animation->name;
        else if (isLoop) return state.GetCurrent(layer);
    } else if (isLoop) {
        // A one-off play on a fresh track is not remembered.
        layerAnimator.emplace(layer, animation->name);
    }
    engine::TrackEntry* entry = state.SetAnimation(layer, *animation, isLoop);
    if (!entry) return nullptr;
    // Reached only for a newly set entry: a loop that was already remembered returns above and
    // keeps the mix duration it has.
    entry->mixDuration = mixDuration;
    // The empty animation is queued with the animation's own duration as delay, so a one-off of
    // 0.8 s gives way after 0.8 s. For a last state nothing is queued behind it.
    if (!isLoop && !isLastState) state.AddEmptyAnimation(layer, 0, animation->duration);
    return entry;
}

engine::TrackEntry* SkeletonHandleBase::AddAnimation(std::string_view stateName, int layer, bool isLoop, float delay) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    return skeleton ? skeleton->state().AddAnimation(layer, stateName, isLoop, delay) : nullptr;
}

engine::TrackEntry* SkeletonHandleBase::AddAnimation(const engine::Animation* animation, int layer, bool isLoop,
                                                     float delay) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    if (!skeleton) return nullptr;
    // The state takes the animation by reference, so a null pointer has to be stopped before it is
    // dereferenced.
    if (!animation) {
        engine::Log::Error("AddAnimation on \"" + gameObject().name() + "\": no animation given");
        return nullptr;
    }
    return skeleton->state().AddAnimation(layer, *animation, isLoop, delay);
}

engine::TrackEntry* SkeletonHandleBase::AddAnimation(const engine::Animation* animation, int layer, bool isLoop,
                                                     float delay, float timeScale) {
    return AddAnimation(animation, layer, isLoop, delay);
}

engine::TrackEntry* SkeletonHandleBase::QueueEmptyAnimation(int layer, float mixDuration, float delay) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    return skeleton ? skeleton->state().AddEmptyAnimation(layer, mixDuration, delay) : nullptr;
}

void SkeletonHandleBase::ClearTrack(int index) {
    // Indexing creates the record if the layer had none. The layer then counts as known, and even
    // a one-off played next is remembered, unlike on a fresh layer.
    layerAnimator[index].clear();
    if (engine::SkeletonRenderer* skeleton = Skeleton()) skeleton->state().ClearTrack(index);
}

const engine::Animation* SkeletonHandleBase::GetAnimation(std::string_view animationName) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    // The conditional yields a temporary, which the const reference keeps alive until the method
    // returns.
    const auto& data = skeleton ? skeleton->state().data() : nullptr;
    return data ? data->FindAnimation(animationName) : nullptr;
}

engine::EventToken SkeletonHandleBase::AddEventListener(EventDelegate eventDelegate) {
    engine::SkeletonRenderer* skeleton = Skeleton();
    // Without a skeleton the delegate is dropped, not held for a later one, so the caller has to
    // subscribe again.
    return skeleton ? skeleton->state().onEvent.Add(std::move(eventDelegate)) : 0;
}

void SkeletonHandleBase::RemoveEventListener(engine::EventToken eventDelegate) {
    if (engine::SkeletonRenderer* skeleton = Skeleton()) skeleton->state().onEvent.Remove(eventDelegate);
}

void SkeletonHandleBase::SetTimeScale(float timeScale) {
    if (engine::SkeletonRenderer* skeleton = Skeleton()) skeleton->state().SetTimeScale(timeScale);
}

void SkeletonHandleBase::Deactive() { gameObject().SetActive(false); }

void SkeletonHandleBase::Active() { gameObject().SetActive(true); }

void SkeletonHandleBase::ReportMissingSkeleton() {
    // The lookup is repeated on each call while the skeleton is absent; the flag limits that to
    // one log line per handle.
    if (missingReported_) return;
    missingReported_ = true;
    engine::Log::Error("Animation handle on \"" + gameObject().name() + "\" finds no skeleton on its object");
}
