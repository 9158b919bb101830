#pragma once
// A control that raises onClick when it is tapped while interactable (see EventSystem.h for what
// a tap is). Listeners are added and removed one by one through the tokens of Event; one may be
// removed, or another added, while onClick is being raised.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
