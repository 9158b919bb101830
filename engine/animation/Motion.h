#pragma once
// How a playing animation moves the drawn look. The stand-in skeleton has no bones: each animation
// names one simple motion, and the pose of a moment is that motion at the animation's phase.
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

enum class Motion {
    None,   // holds the setup pose
    Sway,   // idle: a gentle rock
    Lunge,  // attack: a push forward and back
    Shake,  // shock: a fading jitter
    Bob,    // move: a hop per cycle
    Fade,   // die: falls over and fades
    Pulse,  // swells and settles
    Click,  // a press down and up
};

// The look's displacement from its setup pose. Offsets are in look sizes, x forward (a mirrored
// look moves the other way); rotation in degrees, counter-clockwise.
struct SkeletonPose {
    glm::vec2 offset{0};
    float rotation = 0;
    glm::vec2 scale{1};
    float alpha = 1;

    // Layers another track's pose on top of this one.
    void Add(const SkeletonPose& other);
};

// The pose of a motion at phase 0..1 of its animation.
SkeletonPose PoseOf(Motion motion, float phase);

std::optional<Motion> MotionFromName(std::string_view name);

}  // namespace engine
