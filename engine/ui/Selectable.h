#pragma once
// The base of the controls (Button, Toggle, InputField, Dropdown): whether they take presses, and
// how they show it. A control is interactable when its own flag is set and no canvas group above
// it says otherwise. Its target graphic (when unset, the graphic on its object) is tinted
// pressedColor while a press on it is held with the pointer over it, disabledColor while it is not
// interactable, and normalColor otherwise.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class Graphic;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool interactable = true;
    Handle<Graphic> targetGraphic;
    Color normalColor = colors::White;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    // Held down by a pointer that is still over it.
    bool IsPressed() const { return pointerDown_ && pointerInside_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void OnEnable() override { RefreshTint(); }
    void OnDisable() override;
    void Update() override { RefreshTint(); }
    void RefreshTint();

private:
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
