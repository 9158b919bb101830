/*
 * Supplies the base class's playback code with the interface skeleton, looked up on first use.
 */
#include "Scripts/Common/SkeletonGraphicHandle.h"

engine::SkeletonGraphic* SkeletonGraphicHandle::skeletonAnimation() { return FindSkeleton(_skeletonAnimation, true); }

void SkeletonGraphicHandle::AddEmptyAnimation(int layer, float mixDuration, float delay) {
    QueueEmptyAnimation(layer, mixDuration, delay);
}

void SkeletonGraphicHandle::ResetAnimator() {
    // Names left behind would make a looping request look already satisfied on an empty track.
    layerAnimator.clear();
    if (engine::SkeletonGraphic* skeleton = skeletonAnimation()) skeleton->state().ClearTracks();
}
