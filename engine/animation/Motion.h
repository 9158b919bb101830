#pragma once
// How a playing animation moves the drawn look. The stand-in skeleton has a fixed little rig (see
// SkeletonLook.h): each animation names one motion, and the pose of a moment is that motion at the
// animation's phase, given as a move of the whole look and a turn of each part about its pivot.
#include <array>
#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/animation/SkeletonLook.h"

namespace engine {

enum class Motion {
    None,   // holds the setup pose
    Sway,   // idle: breathes, the arms and head drift
    Lunge,  // attack: winds up, strikes at the strike moment, recovers
    Shake,  // shock: a fading jolt, arms thrown up
    Bob,    // move: steps with alternating legs and arms
    Fade,   // die: falls over and fades out
    Pulse,  // swells and settles, arms raised
    Click,  // a press down and up
};

// A part's displacement about its pivot: offset in look sizes, rotation in degrees
// counter-clockwise, scale along the part's own axes.
struct PartPose {
    glm::vec2 offset{0};
    float rotation = 0;
    glm::vec2 scale{1};
};

// The look's displacement from its setup pose. Offsets are in look sizes, x forward (a mirrored
// look moves the other way); rotation in degrees, counter-clockwise.
struct SkeletonPose {
    glm::vec2 offset{0};
    float rotation = 0;
    glm::vec2 scale{1};
    float alpha = 1;
    std::array<PartPose, kLookPartCount> parts{};

    PartPose& Part(LookPart part) { return parts[static_cast<size_t>(part)]; }
    const PartPose& Part(LookPart part) const { return parts[static_cast<size_t>(part)]; }
    // Layers another track's pose on top of this one.
    void Add(const SkeletonPose& other);
};

// The pose of a motion at phase 0..1 of its animation; strike is the phase at which a Lunge lands.
SkeletonPose PoseOf(Motion motion, float phase, float strike = 0.5f);

std::optional<Motion> MotionFromName(std::string_view name);

}  // namespace engine
