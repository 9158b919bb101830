/*
 * Runs a skeleton from data to drawing: Initialize binds the data, Update advances the state and
 * writes the pose, and DrawAt hands the look and pose to DrawLook. Until Initialize has found
 * data, Update and DrawAt do nothing.
 */
#include "engine/animation/SkeletonRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
constexpr float kFlashSeconds = 0.15f;
}  // namespace

void SkeletonRenderer::Initialize(bool overwrite, bool quiet) {
    if (valid_ && !overwrite) return;
    state_.Reset(skeletonData);
    ResetPose();
    valid_ = skeletonData != nullptr;
    flashLeft_ = 0;
    if (!valid_ && !quiet) Log::Warning("Skeleton on \"" + gameObject().name() + "\" has no skeleton data");
}

void SkeletonRenderer::Flash() { flashLeft_ = kFlashSeconds; }

void SkeletonRenderer::Update() {
    if (!valid_) return;
    flashLeft_ = std::max(0.0f, flashLeft_ - Time::DeltaTime());
    // Advances before applying, or the pose would lag a frame behind the state.
    state_.Update(Time::DeltaTime());
    state_.Apply(pose_);
}

void SkeletonRenderer::DrawAt(DrawList& list, const LookPlacement& placement, Color tint) const {
    if (!valid_) return;
    const TrackEntry* playing = state_.GetCurrent(0);
    // The flash is the share of its time left: 0.05 of 0.15 seconds gives a third of the way to
    // white.
    LookShow show{.level = level,
                  .animation = playing ? std::string_view(playing->animation().name) : std::string_view(),
                  .flash = flashLeft_ / kFlashSeconds};
    DrawLook(list, skeletonData->look, pose_, placement, tint, show, &skeletonData->meshes);
}

}  // namespace engine
