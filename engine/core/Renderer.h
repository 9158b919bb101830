#pragma once
// A component that adds primitives to the frame's draw list while it is enabled and active.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

namespace engine {

class Camera;

struct DrawContext {
    DrawList& list;
    const Camera* camera;  // nullptr when the scene has no camera: world units are then pixels
    glm::ivec2 screenSize;

    glm::vec2 WorldToScreen(glm::vec3 world) const;
    // Pixels per world unit.
    float Scale() const;
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    // Within the layer: a higher order draws in front, whatever the depth.
    int sortingOrder = 0;
    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
