/*
 * Feeds track 0 of the skeleton on the same object in two ways. A coroutine queues the whole
 * sequenceInfos list, sleeps for its total length and starts over, while RunSequence queues a
 * single entry of anims on request. Awake has to find the skeleton first, since both do nothing
 * without it.
 */
#include "Scripts/Common/SequenceSkeletonGraphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
// RunSequence plays a long animation for this long at most.
constexpr float kLongestRun = 2;
}  // namespace

void SequenceSkeletonGraphic::Awake() { skeletonGraphic = gameObject().GetComponent<engine::SkeletonGraphic>(); }

void SequenceSkeletonGraphic::OnEnable() {
    // The flag keeps a second loop from queueing the list alongside the first.
    if (!isRunning) StartCoroutine(Sequence());
}

void SequenceSkeletonGraphic::OnDisable() {
    StopAllCoroutines();
    // A stopped coroutine never reaches its own reset of the flag, and with the flag left set the
    // next OnEnable would start nothing.
    isRunning = false;
}

engine::Routine SequenceSkeletonGraphic::Sequence() {
    isRunning = true;
    while (true) {
        float length = QueueSequence();
        // A skeleton with none of the sequence's animations would queue nothing, warning every frame.
        if (length <= 0 && skeletonGraphic && skeletonGraphic->skeletonData) {
            isRunning = false;
            co_return;
        }
        // A length of 0 gets here only while the skeleton or its data is absent.
        co_await engine::WaitForSeconds{length};
    }
}

float SequenceSkeletonGraphic::QueueSequence() {
    float total = 0;
    if (!skeletonGraphic || !skeletonGraphic->skeletonData) return total;
    engine::AnimationState& state = skeletonGraphic->state();
    for (const SequenceInfo& info : sequenceInfos) {
        const engine::Animation* animation = skeletonGraphic->skeletonData->FindAnimation(info.anim);
        if (!animation) {
            engine::Log::Warning("Sequence on \"" + gameObject().name() + "\" skips missing animation \"" +
                                 info.anim + "\"");
            continue;
        }
        state.AddAnimation(0, *animation, true, info.delay);
        // Durations of 1.5 and 2 s with pauses of 0.5 and 0 s add up to 4 s.
        total += animation->duration + info.delay;
    }
    return total;
}

float SequenceSkeletonGraphic::RunSequence(int index, float delay) {
    if (!gameObject().activeInHierarchy() || anims.empty()) return 0;
    if (!skeletonGraphic || !skeletonGraphic->skeletonData) return 0;
    int count = static_cast<int>(anims.size());
    // The remainder of a negative index is negative, so count is added and the remainder taken
    // again: with three names, -1 gives 2 and 4 gives 1.
    const std::string& name = anims[((index % count) + count) % count];
    const engine::Animation* animation = skeletonGraphic->skeletonData->FindAnimation(name);
    if (!animation) return 0;
    engine::AnimationState& state = skeletonGraphic->state();
    state.AddAnimation(0, *animation, false, delay);
    if (animation->duration > kLongestRun) {
        state.AddEmptyAnimation(0, 0, delay + kLongestRun);
        return kLongestRun;
    }
    // The result leaves out delay, here and for a cut animation.
    return animation->duration;
}
