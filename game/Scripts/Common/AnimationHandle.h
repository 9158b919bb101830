#pragma once
// Drives the world skeleton (SkeletonAnimation) of a hero or an enemy on the same object.
#include "Scripts/Common/SkeletonHandleBase.h"
#include "engine/animation/SkeletonAnimation.h"

class AnimationHandle : public SkeletonHandleBase {
public:
    // Found on this object and initialised afresh on first use; nullptr when the object has none.
    engine::SkeletonAnimation* skeletonAnimation();

    engine::TrackEntry* AddEmptyAnimation(int layer, float mixDuration, float delay);
    // Tints the whole skeleton.
    void SetColorMaterial(engine::Color color);
    // Forgets the remembered names and clears the skeleton's state: setup pose, no tracks.
    void ResetAnimator() override;

protected:
    engine::SkeletonRenderer* Skeleton() override { return skeletonAnimation(); }

private:
    engine::SkeletonAnimation* _skeletonAnimation = nullptr;
};
