/*
 * Connects the shared track handling of SkeletonHandleBase to a world skeleton, which is looked up
 * when needed; tinting and resetting do nothing to a skeleton that is not there.
 */
#include "Scripts/Common/AnimationHandle.h"

engine::SkeletonAnimation* AnimationHandle::skeletonAnimation() { return FindSkeleton(_skeletonAnimation, false); }

engine::TrackEntry* AnimationHandle::AddEmptyAnimation(int layer, float mixDuration, float delay) {
    return QueueEmptyAnimation(layer, mixDuration, delay);
}

void AnimationHandle::SetColorMaterial(engine::Color color) {
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->tint = color;
}

void AnimationHandle::ResetAnimator() {
    // Names and tracks go together; a name left behind would describe an animation that no longer
    // plays.
    layerAnimator.clear();
    if (engine::SkeletonAnimation* skeleton = skeletonAnimation()) skeleton->ClearState();
}
