#include "engine/animation/Motion.h"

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
}  // namespace

void SkeletonPose::Add(const SkeletonPose& other) {
    offset += other.offset;
    rotation += other.rotation;
    scale *= other.scale;
    alpha *= other.alpha;
}

SkeletonPose PoseOf(Motion motion, float phase) {
    SkeletonPose pose;
    float swing = std::sin(kTau * phase);  // one full wave per cycle
    float arc = std::sin(kPi * phase);     // 0 -> 1 -> 0 over the animation
    switch (motion) {
        case Motion::None: break;
        case Motion::Sway:
            pose.rotation = 5 * swing;
            pose.offset.x = 0.03f * swing;
            pose.scale.y = 1 + 0.03f * std::sin(2 * kTau * phase);
            break;
        case Motion::Lunge:
            pose.offset.x = 0.3f * arc;
            pose.rotation = -10 * arc;
            pose.scale = {1 + 0.1f * arc, 1 - 0.05f * arc};
            break;
        case Motion::Shake:
            pose.offset.x = 0.08f * (1 - phase) * std::sin(6 * kTau * phase);
            pose.scale = glm::vec2(1 + 0.1f * (1 - phase) * arc);
            break;
        case Motion::Bob:
            pose.offset.y = 0.1f * std::abs(swing);
            pose.rotation = 4 * swing;
            break;
        case Motion::Fade:
            pose.rotation = -75 * phase;
            pose.offset.y = -0.2f * phase;
            pose.alpha = 1 - 0.75f * phase;
            break;
        case Motion::Pulse: pose.scale = glm::vec2(1 + 0.12f * arc); break;
        case Motion::Click:
            pose.scale = glm::vec2(1 - 0.15f * arc);
            pose.offset.y = -0.1f * arc;
            break;
    }
    return pose;
}

std::optional<Motion> MotionFromName(std::string_view name) {
    for (const auto& [text, motion] : kNames)
        if (text == name) return motion;
    return std::nullopt;
}

}  // namespace engine
