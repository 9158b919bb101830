/*
 * Turns pointer events into a pressed and a held flag that game code can poll; both flags are
 * updated before the matching event is raised, so listeners see the new state.
 */
#include "Scripts/Common/TouchButton.h"

#include "engine/core/GameObject.h"

bool TouchButton::GetButtonDown() {
    bool pressed = buttonPressed;
    buttonPressed = false;
    return pressed;
}

void TouchButton::SetActive(bool active) { gameObject().SetActive(active); }

void TouchButton::ResetButton() {
    buttonPressed = false;
    buttonHeld = false;
}

void TouchButton::OnPointerDown(engine::PointerEventData& eventData) {
    buttonPressed = true;
    buttonHeld = true;
    OnPressDown.Raise(eventData);
}

void TouchButton::OnPointerUp(engine::PointerEventData& eventData) {
    ResetButton();
    OnPressUp.Raise(eventData);
}
