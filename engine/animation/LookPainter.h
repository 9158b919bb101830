#pragma once
// Draws a skeleton's look in a pose as one mesh item: every shown layer's rim first, then every
// shown layer's fill, back to front, so the character gets one outline and its parts overlap in
// the order the look lists them. The mesh is made once per set of shown layers when the caller
// keeps the look's meshes (a look that no longer changes), and only its parts' placements and
// colours go into the list each frame.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/animation/LookMeshes.h"
#include "engine/animation/Motion.h"
#include "engine/animation/SkeletonLook.h"
#include "engine/core/DrawList.h"

namespace engine {

struct LookPlacement {
    glm::vec2 centre{0};  // screen pixels of the setup pose's centre
    glm::vec2 size{0};    // pixels the look's size covers; a negative x mirrors it
    int layer = 0;
    int order = 0;  // within the layer
    float z = 0;
};

// Which of the look's layers show, and how bright.
struct LookShow {
    int level = 1;  // also grows the look a little at levels 2 and 3
    std::string_view animation;  // playing on track 0; empty when none
    float flash = 0;             // 0..1 of the way to white
};

void DrawLook(DrawList& list, const SkeletonLook& look, const SkeletonPose& pose, const LookPlacement& placement,
              Color tint, const LookShow& show = {}, LookMeshes* meshes = nullptr);

}  // namespace engine
