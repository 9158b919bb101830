#pragma once
// A scroll view: content, a child of viewport larger than it, is dragged along the enabled axes
// (following the pointer from where the drag began, past the drag threshold) and kept inside:
// content larger than the viewport cannot be pulled past its edges, and content smaller than the
// viewport stays at its top (vertical) or left (horizontal) edge. The viewport
// (the scroll view's own rectangle when unset) usually carries a RectMask, so the content is
// clipped to it, and a raycast-target graphic, so a drag anywhere in it scrolls. Presses on
// controls inside the content still click them; a press that turns into a drag scrolls instead.
// The content is also kept inside every frame, so moving it from code or a tween past the edges
// is undone.
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    bool isDragging() const { return dragging_; }
    // Moves the content back inside the viewport now.
    void ClampContent();

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override { dragging_ = false; }

private:
    RectTransform* View() const;

    bool dragging_ = false;
    glm::vec2 pointerStart_{0};
    glm::vec2 contentStart_{0};
};

}  // namespace engine
