#pragma once
// A control that flips isOn when tapped while interactable, shows its graphic (a check mark) only
// while on, and raises onValueChanged with the new value.
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void ShowState();

    bool isOn_ = false;
};

}  // namespace engine
