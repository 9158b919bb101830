/*
 * Drags content by setting its anchored position relative to where the drag began, then corrects
 * it against the view's edges. The correction is measured in the view's local space and also runs
 * on every update, whether or not a drag is active.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// How far content spanning [low, high] must move to stay inside a view spanning [viewLow,
// viewHigh]; a short content keeps to the view's start (its low edge when startAtHigh is false).
float Correction(float low, float high, float viewLow, float viewHigh, bool startAtHigh) {
    // Content spanning 20 to 60 in a view of 0 to 100 moves by 40 when it starts at the high edge,
    // by -20 otherwise.
    if (high - low < viewHigh - viewLow) return startAtHigh ? viewHigh - high : viewLow - low;
    if (low > viewLow) return viewLow - low;
    if (high < viewHigh) return viewHigh - high;
    return 0;
}

}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return gameObject().GetComponent<RectTransform>();
}

void ScrollRect::ClampContent() {
    RectTransform* moved = content.Get();
    RectTransform* view = View();
    if (!moved || !view) return;
    // Inverted bounds, so the first corner replaces both.
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& corner : moved->WorldCorners()) {
        glm::vec2 local = view->ScreenToLocalPoint(glm::vec2(corner));
        low = glm::min(low, local);
        high = glm::max(high, local);
    }
    Rect area = view->rect();
    glm::vec2 shift{0};
    if (horizontal) shift.x = Correction(low.x, high.x, area.xMin(), area.xMax(), false);
    if (vertical) shift.y = Correction(low.y, high.y, area.yMin(), area.yMax(), true);
    // The shift is in the view's local units, which are also those of the anchored position when
    // content is a direct child of the view.
    if (shift != glm::vec2(0)) moved->SetAnchoredPosition(moved->anchoredPosition() + shift);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    RectTransform* view = View();
    if (!moved || !view) return;
    dragging_ = true;
    pointerStart_ = view->ScreenToLocalPoint(eventData.position);
    contentStart_ = moved->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    RectTransform* view = View();
    if (!dragging_ || !moved || !view) return;
    // Measured from the drag's start, not the last event: after pulling 50 units past an edge, the
    // pointer must come back 50 before the content moves again.
    glm::vec2 offset = view->ScreenToLocalPoint(eventData.position) - pointerStart_;
    // Starting from the current position leaves a disabled axis as it is.
    glm::vec2 position = moved->anchoredPosition();
    if (horizontal) position.x = contentStart_.x + offset.x;
    if (vertical) position.y = contentStart_.y + offset.y;
    moved->SetAnchoredPosition(position);
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Update() { ClampContent(); }

}  // namespace engine
