/*
 * Keeps each transform's local placement and works its world placement out from it on demand.
 * Setters store local values and mark the transform and what lies below it dirty; World() rebuilds
 * the cache on a later read, bringing the parents up to date first. World setters convert through
 * the parent and end in the local ones. SetParent detaches, links and then restamps the subtree.
 * Sibling order lives in the parent's child list or, for roots, in the scene's.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {
// Brings an angle into 0 up to 360: -90 becomes 270. What lands within 0.0001 of 360 becomes 0, so
// rounding noise such as -0.00001 does not read as almost a full turn.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0;
    return d;
}
uint64_t lastHierarchyStamp = 0;  // stamps only grow, so no two hierarchies share one
}  // namespace

void EraseSibling(std::vector<Transform*>& siblings, const Transform* sibling) {
    // A pool's parked objects are thousands of siblings, and the one that leaves is most often the
    // one that came last: search from the end.
    auto found = std::find(siblings.rbegin(), siblings.rend(), sibling);
    // base() of a reverse iterator points one past its element, so the step by next makes erase
    // hit the sibling that was found.
    if (found != siblings.rend()) siblings.erase(std::next(found).base());
}

Transform::Transform(GameObject& owner) : hierarchyStamp_(++lastHierarchyStamp), owner_(owner) {}

Transform::~Transform() {
    if (watcher_) watcher_->OnGone(*this, watchKey_);
}

glm::quat Transform::EulerToQuat(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(glm::quat q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[column][row]; the rotation is Ry * Rx * Rz.
    float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Both atan2 calls carry cos x as a factor in their arguments; near x = 90 or -90 it vanishes
    // and the result would be noise.
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put everything in y
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent && !parent->owner_.IsAlive()) parent = nullptr;  // a destroyed parent is no parent
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a loop
    if (!owner_.IsAlive()) return;                    // a destroyed object stays where it ends
    // Read before Detach, while the old parent still shapes the world placement.
    glm::vec3 worldPos = position();
    glm::quat worldRot = rotation();
    glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    else owner_.scene().AddRoot(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Undoes the new parent's scale per axis: world 2 under a parent of 4 gives local 0.5. A
        // parent axis of 0 cannot be undone, so the world value is kept as the local one.
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1);
        auto safeDiv = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    owner_.scene().OnHierarchyChanged(owner_);
    RestampHierarchy();
}

void Transform::RestampHierarchy() {
    hierarchyStamp_ = ++lastHierarchyStamp;
    for (Transform* child : children_) child->RestampHierarchy();
}

void Transform::Detach() {
    if (parent_) {
        EraseSibling(parent_->children_, this);
    } else {
        owner_.scene().RemoveRoot(this);
    }
    parent_ = nullptr;
    // When SetParent is told not to keep the world placement, this is what makes the cached one be
    // worked out again under the new parent.
    MarkWorldDirty();
}

void Transform::MarkWorldDirty() {
    // Told on every change, even while already dirty: a root's position is read without cleaning.
    if (watcher_) watcher_->OnMoved(*this, watchKey_);
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

const Transform::WorldCache& Transform::World() const {
    if (!worldDirty_) return world_;
    glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
    if (parent_) {
        const WorldCache& above = parent_->World();
        // Scales multiply axis by axis, without the shear the matrix can hold when a turned child
        // sits under an uneven scale.
        world_ = {above.matrix * local, above.rotation * localRotation_, above.scale * localScale_};
    } else {
        world_ = {local, localRotation_, localScale_};
    }
    hasWorldInverse_ = false;
    worldDirty_ = false;
    return world_;
}

Transform* Transform::Find(std::string_view name) const {
    auto slash = name.find('/');
    std::string_view first = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.name() != first) continue;
        if (slash == std::string_view::npos) return child;
        // On a miss the loop goes on, so for "arm/hand" a second child named arm is tried when the
        // first has no hand.
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : owner_.scene().roots();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : owner_.scene().roots_;
    EraseSibling(siblings, this);
    // The index counts the siblings left after the removal: in A, B, C, moving A to 1 gives B, A,
    // C. The clamp lets SetAsLastSibling pass a huge number.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, const_cast<Transform*>(this));
}

// Counts a transform as its own child, since the walk up starts at itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    MarkWorldDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkWorldDirty();
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = EulerToQuat(degrees);
    MarkWorldDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    MarkWorldDirty();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    // Must come before the test: rebuilding a dirty placement is what clears hasWorldInverse_.
    World();
    if (!hasWorldInverse_) {
        worldInverse_ = glm::inverse(world_.matrix);
        hasWorldInverse_ = true;
    }
    return worldInverse_;
}

glm::vec3 Transform::position() const { return parent_ ? glm::vec3(World().matrix[3]) : localPosition_; }

void Transform::SetPosition(glm::vec3 position) {
    // Under an unturned parent at x = 10 with scale 2, world x = 14 becomes local 2.
    SetLocalPosition(parent_ ? glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(position, 1)) : position);
}

glm::quat Transform::rotation() const { return parent_ ? World().rotation : localRotation_; }

void Transform::SetRotation(glm::quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Transform::lossyScale() const { return parent_ ? World().scale : localScale_; }

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

// Only the rotation applies: the transform's position and scale leave a direction, and so its
// length, alone.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const { return glm::inverse(rotation()) * world; }

}  // namespace engine
