/*
 * Computes the pose of a motion at a phase from closed formulas, with nothing carried over between
 * calls. PoseOf starts from the setup pose and lets one helper write the fields it moves, leaving
 * the others neutral. The helpers assign rather than accumulate, so poses are combined through
 * SkeletonPose::Add. MotionFromName links names to the enum.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kPi = std::numbers::pi_v<float>;

constexpr std::array<std::pair<std::string_view, Motion>, 8> kNames{{
    {"None", Motion::None},
    {"Sway", Motion::Sway},
    {"Lunge", Motion::Lunge},
    {"Shake", Motion::Shake},
    {"Bob", Motion::Bob},
    {"Fade", Motion::Fade},
    {"Pulse", Motion::Pulse},
    {"Click", Motion::Click},
}};

// Eases from 0 to 1 with zero slope at both ends; 0.25 gives 0.0625 * 2.5 = 0.156. Fall leans on
// the clamp to hold its eases before they begin and after they are done.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void Breathe(SkeletonPose& pose, float phase) {
    float breath = std::sin(kTau * phase);
    pose.Part(LookPart::Body).scale = {1 - 0.02f * breath, 1 + 0.045f * breath};
    pose.Part(LookPart::Head).offset.y = 0.015f * breath;
    // Runs one radian ahead of the breath, so the head does not move in step with the arms; at
    // phase 0 it is already turned by about 2.5 degrees.
    pose.Part(LookPart::Head).rotation = 3 * std::sin(kTau * phase + 1);
    pose.Part(LookPart::ArmFront).rotation = 5 * breath;
    pose.Part(LookPart::ArmBack).rotation = -5 * breath;
}

// Raised back until the strike, then a fast swing through and a slower settle.
void Strike(SkeletonPose& pose, float phase, float strike) {
    // Keeps both divisors below at about 0.05 or more, so a strike at 0 or 1 cannot divide by
    // zero.
    strike = std::clamp(strike, 0.05f, 0.95f);
    float windup = phase < strike ? Smooth(phase / strike) : 0;
    // At the strike, windup drops from nearly 1 to 0 and follow jumps from 0 to 1, so the front
    // arm goes from 35 to -35 degrees at once; follow then eases out by phase 1.
    float follow = phase < strike ? 0 : 1 - Smooth((phase - strike) / (1 - strike));
    pose.offset.x = -0.04f * windup + 0.08f * follow;
    pose.Part(LookPart::Body).rotation = 6 * windup - 8 * follow;
    pose.Part(LookPart::Body).scale = {1 - 0.04f * windup + 0.06f * follow, 1 + 0.04f * windup - 0.04f * follow};
    pose.Part(LookPart::Head).rotation = 5 * windup - 6 * follow;
    pose.Part(LookPart::ArmFront).rotation = 35 * windup - 35 * follow;
    pose.Part(LookPart::Weapon).rotation = 10 * windup - 5 * follow;
    pose.Part(LookPart::ArmBack).rotation = -25 * windup + 25 * follow;
}

void Step(SkeletonPose& pose, float phase) {
    float swing = std::sin(kTau * phase);
    // Peaks at phases 0.25 and 0.75, so the body rises twice per cycle, once for each leg's swing.
    float lift = std::abs(swing);
    pose.offset.y = 0.05f * lift;
    pose.rotation = -4 + 2 * swing;  // leaning into the walk
    pose.Part(LookPart::LegFront).rotation = 28 * swing;
    pose.Part(LookPart::LegBack).rotation = -28 * swing;
    pose.Part(LookPart::ArmFront).rotation = -22 * swing;
    pose.Part(LookPart::ArmBack).rotation = 22 * swing;
    pose.Part(LookPart::Body).scale = {1 + 0.03f * lift, 1 - 0.03f * lift};
    pose.Part(LookPart::Head).offset.y = -0.01f * lift;
}

void Jolt(SkeletonPose& pose, float phase) {
    // Scales the shake, the swelling and the raised arms alike, so at phase 1 the pose is back at
    // setup.
    float left = 1 - phase;
    float jitter = left * std::sin(6 * kTau * phase);
    pose.offset.x = 0.05f * jitter;
    pose.scale = glm::vec2(1 + 0.1f * left * std::sin(kPi * phase));
    pose.Part(LookPart::ArmFront).rotation = 35 * left;
    pose.Part(LookPart::ArmBack).rotation = -35 * left;
    pose.Part(LookPart::Head).offset.y = 0.03f * left;
    pose.Part(LookPart::Head).rotation = 8 * jitter;
}

void Fall(SkeletonPose& pose, float phase) {
    float fallen = Smooth(phase / 0.55f);
    pose.rotation = 85 * fallen;  // backwards
    pose.offset = {-0.04f * fallen, -0.12f * fallen};
    // Opaque up to phase 0.35, half faded at 0.675 and gone at 1; the fall itself is over at 0.55.
    pose.alpha = 1 - Smooth((phase - 0.35f) / 0.65f);
    pose.scale.y = 1 - 0.1f * fallen;
    pose.Part(LookPart::Head).rotation = 25 * fallen;
    pose.Part(LookPart::ArmFront).rotation = 70 * fallen;
    pose.Part(LookPart::ArmBack).rotation = 50 * fallen;
    pose.Part(LookPart::LegFront).rotation = 25 * fallen;
}

void Swell(SkeletonPose& pose, float phase) {
    float arc = std::sin(kPi * phase);
    pose.scale = glm::vec2(1 + 0.08f * arc);
    pose.Part(LookPart::ArmFront).rotation = 50 * arc;
    pose.Part(LookPart::ArmBack).rotation = -50 * arc;
    pose.Part(LookPart::Head).offset.y = 0.03f * arc;
}

void Press(SkeletonPose& pose, float phase) {
    float arc = std::sin(kPi * phase);
    pose.scale = glm::vec2(1 - 0.12f * arc);
    pose.offset.y = -0.1f * arc;
    pose.rotation = -8 * arc;
}
}  // namespace

// Offsets and rotations sum while scales and alphas multiply, so a default pose changes nothing;
// two alphas of 0.5 give 0.25.
void SkeletonPose::Add(const SkeletonPose& other) {
    offset += other.offset;
    rotation += other.rotation;
    scale *= other.scale;
    alpha *= other.alpha;
    for (size_t i = 0; i < parts.size(); ++i) {
        parts[i].offset += other.parts[i].offset;
        parts[i].rotation += other.parts[i].rotation;
        parts[i].scale *= other.parts[i].scale;
    }
}

SkeletonPose PoseOf(Motion motion, float phase, float strike) {
    SkeletonPose pose;
    switch (motion) {
        case Motion::None: break;
        case Motion::Sway: Breathe(pose, phase); break;
        case Motion::Lunge: Strike(pose, phase, strike); break;
        case Motion::Shake: Jolt(pose, phase); break;
        case Motion::Bob: Step(pose, phase); break;
        case Motion::Fade: Fall(pose, phase); break;
        case Motion::Pulse: Swell(pose, phase); break;
        case Motion::Click: Press(pose, phase); break;
    }
    return pose;
}

// Matches whole names, case included; "None" is a found motion, unlike the empty result for an
// unknown name.
std::optional<Motion> MotionFromName(std::string_view name) {
    for (const auto& [text, motion] : kNames)
        if (text == name) return motion;
    return std::nullopt;
}

}  // namespace engine
