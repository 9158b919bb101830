#pragma once
// One named animation of a skeleton: how long it lasts, the events it raises on the way, and the
// motion the stand-in draws while it plays.
#include <string>
#include <vector>

#include "engine/animation/Motion.h"

namespace engine {

// An event key of an animation, and the event raised when a playing animation passes it.
struct AnimationEvent {
    float time = 0;  // seconds into the animation
    std::string name;
};

struct Animation {
    std::string name;
    float duration = 0;  // seconds
    std::vector<AnimationEvent> events;  // in time order
    Motion motion = Motion::None;
    // Seconds in at which an attack lands; below 0: at its first event, or early with none.
    float strikeTime = -1;

    // The phase 0..1 at which the motion's strike lands.
    float StrikePhase() const {
        if (!(duration > 0)) return 0;
        float time = strikeTime >= 0 ? strikeTime : !events.empty() ? events.front().time : kEarlyStrike * duration;
        return time / duration;
    }

private:
    // A shot let go as the attack starts: a short wind-up before it.
    static constexpr float kEarlyStrike = 0.15f;
};

}  // namespace engine
