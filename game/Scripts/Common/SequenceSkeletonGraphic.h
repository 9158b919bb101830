#pragma once
// Keeps playing a fixed list of animations, each after its pause, on the interface skeleton of its
// object, for as long as it is enabled: the list is queued on track 0 behind whatever plays there,
// and queued again once its durations and pauses have passed (scaled game time). Entries whose
// animation the skeleton lacks are skipped; a skeleton still without data plays nothing yet, and
// the list is tried again the next frame.
#include <string>
#include <vector>

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"

struct SequenceInfo {
    std::string anim;
    float delay = 0;  // seconds
};

class SequenceSkeletonGraphic : public engine::Component {
public:
    engine::Handle<engine::SkeletonGraphic> skeletonGraphic;  // found on this object when created
    std::vector<SequenceInfo> sequenceInfos;
    std::vector<std::string> anims;  // for RunSequence
    bool isRunning = false;

    // Queues anims[index] (wrapping around) once, after delay seconds; an animation longer than 2 s
    // is cut to 2 s by an empty animation. Returns how long it plays: 0 when the object is inactive
    // or there is nothing to play.
    float RunSequence(int index, float delay);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Sequence();
    // Queues every entry that resolves; returns their durations and pauses together.
    float QueueSequence();
};
