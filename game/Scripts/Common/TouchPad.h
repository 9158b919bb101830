#pragma once
// A drag pad: while a finger drags on it, every fixed step publishes the unit direction the finger
// moved in since the step before, shared by all pads.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/StaticEvent.h"
#include "engine/ui/UiEvents.h"

class TouchPad : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static glm::vec2 direction;  // length 1, or zero when the finger is still or up
    glm::vec2 _direction{0};
    glm::vec2 delta{0};  // the last step's movement, scaled to the screen's size
    bool isDragging = false;
    glm::vec2 center{0};  // screen pixels
    int id = 0;           // index of the followed touch in the device's touch list
    inline static engine::StaticEvent<> onPointerDown;
    inline static engine::StaticEvent<> onPointerUp;

    void ResetTouchPad();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void FixedUpdate() override;
};
