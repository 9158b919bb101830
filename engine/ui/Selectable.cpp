/*
 * Keeps two flags, pointer down and pointer inside, and works out the tint afresh from them on
 * events and updates, so a changed interactable flag or canvas group shows without a notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && InteractableOf(gameObject()); }

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    // Tested before the press, so a control disabled while held shows disabledColor.
    if (!IsInteractable()) graphic->SetTint(disabledColor);
    else if (IsPressed()) graphic->SetTint(pressedColor);
    else graphic->SetTint(normalColor);
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press begun while not interactable stays ignored, even if the control becomes interactable
    // before release.
    pointerDown_ = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    RefreshTint();
}

}  // namespace engine
