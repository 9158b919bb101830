#pragma once
// A small button of developer mode that can be dragged anywhere on the screen and opens the
// console panel when tapped (a release that ends a drag is no tap). It starts at the right edge,
// 40 % up the screen. Its anchored position is kept in screen pixels from the bottom left, so its
// rectangle is anchored at the bottom left of a parent that covers the screen.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/UiEvents.h"

namespace engine {
class RectTransform;
}  // namespace engine
class UIDeveloperConsolePanel;

class UIDeveloperOpenButton : public engine::Component,
                              public engine::PointerClickHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler {
public:
    engine::Handle<UIDeveloperConsolePanel> developerConsolePanel;
    engine::Handle<engine::RectTransform> rectTransform;
    bool isDragging = false;

    void SetActive(bool active);

    // Where the button stands, in screen pixels.
    glm::vec2 ScreenPosition() const;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void MoveTo(glm::vec2 screenPosition);
    // Screen pixels per layout unit.
    float Scale() const;
    glm::vec2 ScreenSize() const;
    // The button's size in screen pixels.
    glm::vec2 PixelSize() const;
};
