/*
 * Derives rectangles on demand from anchors, size delta and pivot; the Transform's local position
 * is the one placement kept, and an anchored position is its offset from a reference point in the
 * parent. Changing a size, pivot or anchors can move that reference point for the object and for
 * rectangles below it, so those setters run their edit inside Reshape, which saves the anchored
 * positions first and writes them back afterwards. Screen queries go through the transform's world
 * matrix, so they include scale and turn.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Stops at a child without a RectTransform: rectangles under such a child have a zero anchor
// reference, so no edit above can shift their anchored positions.
void CollectAnchored(RectTransform& rect, std::vector<std::pair<RectTransform*, glm::vec2>>& kept) {
    kept.emplace_back(&rect, rect.anchoredPosition());
    for (Transform* child : rect.transform().children())
        if (auto* childRect = child->gameObject().GetComponent<RectTransform>()) CollectAnchored(*childRect, kept);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

glm::vec2 RectTransform::ParentSize() const {
    RectTransform* parent = parentRect();
    return parent ? parent->size() : glm::vec2(0);
}

Rect RectTransform::rect() const {
    // Pinned anchors span nothing of the parent: its size (a walk up the layout) is not needed.
    glm::vec2 span = anchorMax_ - anchorMin_;
    // With a parent 800 wide, anchors 0 to 1 and a size delta of -20, the width is 800 * 1 - 20 =
    // 780.
    glm::vec2 size = span == glm::vec2(0) ? sizeDelta_ : ParentSize() * span + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return glm::vec2(0);
    Rect area = parent->rect();
    // For a parent spanning -200 to 200, anchors 0 to 1 and pivot 0.25, the anchor is 0.25 and the
    // reference point -200 + 400 * 0.25 = -100.
    glm::vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return area.min() + area.size() * anchor;
}

glm::vec2 RectTransform::anchoredPosition() const {
    return glm::vec2(transform().localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
    glm::vec3 local = transform().localPosition();
    glm::vec2 placed = AnchorReference() + position;
    transform().SetLocalPosition({placed.x, placed.y, local.z});
}

// The positions must be read before edit runs, since anchoredPosition() is computed from the
// current shape. Raw pointers are held across the call, so edit must not destroy any rectangle in
// this subtree.
void RectTransform::Reshape(const std::function<void()>& edit) {
    std::vector<std::pair<RectTransform*, glm::vec2>> kept;
    CollectAnchored(*this, kept);
    edit();
    for (auto& [rect, position] : kept) rect->SetAnchoredPosition(position);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(glm::vec2 pivot) {
    if (pivot == pivot_) return;
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(glm::vec2 sizeDelta) {
    if (sizeDelta == sizeDelta_) return;
    Reshape([&] { sizeDelta_ = sizeDelta; });
}

// Inverts the size formula of rect(): for a width of 300 in a parent 400 wide with anchors 0 to 1,
// the delta becomes -100.
void RectTransform::SetSize(glm::vec2 size) { SetSizeDelta(size - ParentSize() * (anchorMax_ - anchorMin_)); }

void RectTransform::StretchToParent() {
    Reshape([&] {
        anchorMin_ = glm::vec2(0);
        anchorMax_ = glm::vec2(1);
        sizeDelta_ = glm::vec2(0);
    });
    // Reshape has just restored the old offset, so it is cleared only afterwards.
    SetAnchoredPosition(glm::vec2(0));
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    Rect r = rect();
    glm::mat4 toWorld = transform().localToWorldMatrix();
    auto corner = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0, 1)); };
    return {corner(r.xMin(), r.yMin()), corner(r.xMin(), r.yMax()), corner(r.xMax(), r.yMax()),
            corner(r.xMax(), r.yMin())};
}

Rect RectTransform::ScreenRect() const {
    auto corners = WorldCorners();
    glm::vec2 low(corners[0]), high(corners[0]);
    for (const glm::vec3& c : corners) {
        low = glm::min(low, glm::vec2(c));
        high = glm::max(high, glm::vec2(c));
    }
    return Rect::FromMinMax(low, high);
}

// The interface lies in the z = 0 plane, so the flat part of the placement is all that matters
// (and a z scale of 0 does no harm).
glm::vec2 RectTransform::ScreenToLocalPoint(glm::vec2 screen) const {
    glm::mat4 m = transform().localToWorldMatrix();
    float det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // Infinity avoids dividing by zero and fails the upper-edge test in Rect::Contains.
    if (det == 0) return glm::vec2(std::numeric_limits<float>::infinity());
    glm::vec2 d = screen - glm::vec2(m[3][0], m[3][1]);
    // Inverse of the 2x2 part: at scale 2, an offset of (20, 0) gives x = 2 * 20 / 4 = 10.
    return {(m[1][1] * d.x - m[1][0] * d.y) / det, (m[0][0] * d.y - m[0][1] * d.x) / det};
}

// A rectangle scaled to nothing (a popup at the start of its opening) covers no point.
bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const { return rect().Contains(ScreenToLocalPoint(screen)); }

}  // namespace engine
