#pragma once
// What the world skeleton and the interface skeleton share: the skeleton data they show, their
// own animation state, the pose it gives, and a tint. Every frame in Update the state advances by
// the scaled frame time (times its own time scale) and is applied; the game's pause does not stop
// it. An inactive object neither updates nor draws and goes on where it stood when it is back.
#include "engine/animation/AnimationState.h"
#include "engine/animation/LookPainter.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Renderer.h"

namespace engine {

class SkeletonRenderer : public Renderer {
public:
    // Set before the component is added, or followed by Initialize(true).
    SkeletonDataPtr skeletonData;
    // Multiplies every colour of the look.
    Color tint = colors::White;
    // Picks the look's layers drawn for that level (a merged piece shows its new level at once).
    int level = 1;

    // Lights the whole look up white for a moment, fading out (a hit).
    void Flash();

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    const SkeletonPose& pose() const { return pose_; }
    // Initialised with skeleton data.
    bool valid() const { return valid_; }

    // Starts over from skeletonData: tracks cleared, normal speed, setup pose. Without overwrite a
    // skeleton that is already valid is left as it is. Missing data leaves it invalid, with a
    // warning line unless quiet.
    void Initialize(bool overwrite, bool quiet = false);

protected:
    void Awake() override { Initialize(false, true); }
    void Update() override;
    void ResetPose() {
        state_.SetToSetupPose();
        pose_ = SkeletonPose{};
    }
    // Draws the look as placed (see LookPainter.h), tinted.
    void DrawAt(DrawList& list, const LookPlacement& placement, Color tint) const;

private:
    AnimationState state_;
    SkeletonPose pose_;
    bool valid_ = false;
    float flashLeft_ = 0;  // seconds
};

}  // namespace engine
