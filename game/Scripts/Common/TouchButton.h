#pragma once
// An on-screen press button read by polling, like a key: GetButtonDown reports each press once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/UiEvents.h"

class TouchButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    bool buttonPressed = false;  // a press not yet read
    bool buttonHeld = false;
    engine::Event<engine::PointerEventData&> OnPressDown;
    engine::Event<engine::PointerEventData&> OnPressUp;

    // True once per press: reading it consumes the press.
    bool GetButtonDown();
    bool GetButton() const { return buttonHeld; }
    void SetActive(bool active);
    // Clears both flags without raising an event.
    void ResetButton();

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
};
