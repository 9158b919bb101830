#pragma once
// Drives the interface skeleton (SkeletonGraphic) of the loading mascot, the lose popup's picture
// or the tutorial hand on the same object.
#include "Scripts/Common/SkeletonHandleBase.h"
#include "engine/animation/SkeletonGraphic.h"

class SkeletonGraphicHandle : public SkeletonHandleBase {
public:
    // Found on this object and initialised afresh on first use; nullptr when the object has none.
    engine::SkeletonGraphic* skeletonAnimation();

    void AddEmptyAnimation(int layer, float mixDuration, float delay);
    // Forgets the remembered names and clears every track; the pose is kept.
    void ResetAnimator() override;

protected:
    engine::SkeletonRenderer* Skeleton() override { return skeletonAnimation(); }

private:
    engine::SkeletonGraphic* _skeletonAnimation = nullptr;
};
