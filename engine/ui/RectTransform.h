#pragma once
// The layout rectangle every interface object carries, placed inside its parent's rectangle the
// way the interface's templates describe it:
//   - anchorMin and anchorMax are fractions (0..1) of the parent's rectangle. Equal anchors pin the
//     object to one point of the parent; different anchors stretch it with the parent.
//   - sizeDelta is the size beyond what the anchors span: the size itself for pinned objects, and
//     for stretched ones how much larger (or, negative, smaller) than the span the rectangle is.
//   - pivot (0..1 of the own rectangle) is the point that sits at the anchored position and about
//     which the object scales and turns.
//   - anchoredPosition is the pivot's offset from the anchor point (the anchors' point lerped by
//     the pivot).
// The engine Transform stays the hierarchy and the placement: its local position is where the
// pivot lies in the parent's local space (whose origin is the parent's pivot), so the transform's
// world position of an object under a screen canvas is its pivot in screen pixels, and moving,
// scaling or turning the transform (a tween, a press feedback) moves what is drawn. Changing a
// rectangle's size, anchors or pivot keeps the anchored positions of the object and of everything
// below it, so stretched and pinned children follow their parent.
// An object whose parent has no RectTransform (a canvas, a plain holder) measures its size by
// sizeDelta alone and its anchored position is its local position.
#include <array>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform final : public Component {
public:
    glm::vec2 anchorMin() const { return anchorMin_; }
    glm::vec2 anchorMax() const { return anchorMax_; }
    glm::vec2 pivot() const { return pivot_; }
    glm::vec2 sizeDelta() const { return sizeDelta_; }
    glm::vec2 anchoredPosition() const;

    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 pivot);
    void SetSizeDelta(glm::vec2 sizeDelta);
    void SetAnchoredPosition(glm::vec2 position);
    // The size itself, whatever the anchors span (sizeDelta is set to make it so).
    void SetSize(glm::vec2 size);
    // Anchors (0, 0) to (1, 1), no size delta, at the parent's centre: covers the parent.
    void StretchToParent();

    // The rectangle in the object's own local space, relative to its pivot.
    Rect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // The parent's layout rectangle, or nullptr for an object placed directly on a canvas root or
    // a plain object.
    RectTransform* parentRect() const;

    // World positions (screen pixels under a screen canvas) of the corners: lower left, upper left,
    // upper right, lower right.
    std::array<glm::vec3, 4> WorldCorners() const;
    // The smallest screen rectangle around the corners.
    Rect ScreenRect() const;
    // The screen point in the rectangle's local space (the space of rect()); infinitely far for a
    // rectangle scaled to nothing.
    glm::vec2 ScreenToLocalPoint(glm::vec2 screen) const;
    // Whether a screen point falls in the rectangle as drawn (scale and turn included, edges
    // included).
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // Runs edit, then puts this object and every layout rectangle below it back at the anchored
    // positions they had (used by the setters above, and by a canvas when the screen changes).
    void Reshape(const std::function<void()>& edit);

private:
    glm::vec2 AnchorReference() const;
    glm::vec2 ParentSize() const;

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 sizeDelta_{100};
};

}  // namespace engine
