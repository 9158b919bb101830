#pragma once
// A small skeleton with durations and event times that are exact in binary, so that frame steps
// of 1/64 s land on them exactly.
#include <memory>

#include "engine/animation/LookGeometry.h"
#include "engine/animation/SkeletonData.h"

namespace testing_support {

// A look of plain squares: the body fills the look's box, a head square above its middle and an
// arm square at its front, so that a drawn point tells which part it belongs to.
inline engine::SkeletonLook SquaresLook(engine::Color body, engine::Color head) {
    using engine::LookPart;
    engine::SkeletonLook look;
    look.size = 1;
    look.keyColor = body;
    look.pivots[static_cast<int>(LookPart::ArmFront)] = {0.3f, 0};
    look.layers = {
        engine::MakeLayer(LookPart::Body, body, engine::RoundedRectOutline({-0.5f, -0.5f}, {0.5f, 0.5f}), 0),
        engine::MakeLayer(LookPart::Head, head, engine::RoundedRectOutline({-0.1f, 0.2f}, {0.1f, 0.4f}), 0),
        engine::MakeLayer(LookPart::ArmFront, head, engine::RoundedRectOutline({0.3f, -0.1f}, {0.45f, 0}), 0),
    };
    return look;
}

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
    data->look = SquaresLook(engine::Color::Rgb(0x204080), engine::Color::Rgb(0xFFCC00));
    return data;
}

}  // namespace testing_support
