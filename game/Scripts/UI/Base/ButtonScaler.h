#pragma once
// Press feedback for a button: the target shrinks a little while pressed and grows back when
// released.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/UiEvents.h"

class ButtonScaler : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static constexpr float kSeconds = 0.15f;

    glm::vec3 scale{0.95f};
    // Whose transform is scaled; this object's own when unset, taken at the first press.
    engine::Handle<engine::GameObject> target;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
