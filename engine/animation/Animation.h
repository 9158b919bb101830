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
};

}  // namespace engine
