#include "engine/animation/SkeletonRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void SkeletonRenderer::Initialize(bool overwrite, bool quiet) {
    if (valid_ && !overwrite) return;
    state_.Reset(skeletonData);
    ResetPose();
    valid_ = skeletonData != nullptr;
    if (!valid_ && !quiet) Log::Warning("Skeleton on \"" + gameObject().name() + "\" has no skeleton data");
}

void SkeletonRenderer::Update() {
    if (!valid_) return;
    state_.Update(Time::DeltaTime());
    state_.Apply(pose_);
}

void SkeletonRenderer::DrawAt(DrawList& list, const LookPlacement& placement, Color tint) const {
    if (!valid_) return;
    DrawLook(list, skeletonData->look, pose_, placement, tint);
}

}  // namespace engine
