#pragma once
// A small skeleton with durations and event times that are exact in binary, so that frame steps
// of 1/64 s land on them exactly.
#include <memory>

#include "engine/animation/SkeletonData.h"

namespace testing_support {

inline engine::SkeletonDataPtr FakeSkeleton() {
    using engine::Motion;
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Fake";
    data->animations = {
        {"idle", 1.0f, {{0.5f, "step"}}, Motion::Sway},
        {"attack", 0.5f, {{0.25f, "hit"}}, Motion::Lunge},
        {"shock", 0.25f, {}, Motion::Shake},
        {"die", 0.75f, {}, Motion::Fade},
        {"animation", 0.75f, {}, Motion::Pulse},
        {"Idle", 1.0f, {}, Motion::Sway},
        {"click", 0.5f, {{0.0f, "down"}, {0.5f, "up"}}, Motion::Click},
    };
    data->look = {engine::LookShape::Hexagon, engine::Color::Rgb(0x204080), engine::Color::Rgb(0xFFCC00), 1.0f, "F"};
    return data;
}

}  // namespace testing_support
