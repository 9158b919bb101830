#pragma once
// Which of the interface's roles a component plays, learnt once per concrete class. The canvas walk
// and the pointer raycast ask it of every component of every object they pass, every frame, so
// one quick look-up answers all of them.
#include <cstdint>

namespace engine {

class Component;

enum UiRole : uint8_t {
    kCanvasRole = 1,
    kCanvasGroupRole = 2,
    kRectMaskRole = 4,
    kGraphicRole = 8,
};

uint8_t UiRolesOf(const Component& component);

}  // namespace engine
