#pragma once
// A component that adds primitives to the frame's draw list while it is enabled and active.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"

namespace engine {

class Camera;

struct DrawContext {
    DrawContext(DrawList& list, const Camera* camera, glm::ivec2 screenSize);

    DrawList& list;
    const Camera* camera;  // nullptr when the scene has no camera: world units are then pixels
    glm::ivec2 screenSize;

    // The camera's own mapping, its terms worked out once for the frame (the camera stays put while
    // the frame is drawn).
    glm::vec2 WorldToScreen(glm::vec3 world) const {
        if (!camera) return glm::vec2(world);
        return {(world.x - eye_.x) * pixelsPerUnit_ + screenCentre_.x,
                (world.y - eye_.y) * pixelsPerUnit_ + screenCentre_.y};
    }
    // Pixels per world unit.
    float Scale() const { return pixelsPerUnit_; }
    // Whether anything within reach pixels of a screen point can show: what cannot is not drawn.
    bool OnScreen(glm::vec2 point, float reach) const {
        return point.x + reach >= 0 && point.y + reach >= 0 && point.x - reach <= static_cast<float>(screenSize.x) &&
               point.y - reach <= static_cast<float>(screenSize.y);
    }

private:
    glm::vec2 eye_{0};
    float pixelsPerUnit_ = 1;
    glm::vec2 screenCentre_{0};
};

class Renderer : public Component {
public:
    int sortingLayer = 0;
    // Within the layer: a higher order draws in front, whatever the depth.
    int sortingOrder = 0;
    virtual void Draw(DrawContext& context) = 0;

protected:
    // A renderer with nothing to draw for a while (an effect between bursts) stays out of the
    // frame's loop over renderers until it has something again.
    void SetIdle(bool idle);

private:
    friend class Scene;
    bool idle_ = false;
    bool Drawing() const { return isActiveAndEnabled() && !idle_; }
    bool listed_ = false;  // in the scene's list of active renderers; they draw in creation order
};

}  // namespace engine
