#pragma once
// Placement and hierarchy of a scene object. Rotations are quaternions; Euler angles are in degrees,
// applied z, then x, then y. A negative x scale mirrors. z of the world position orders drawing.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

// Takes sibling out of siblings, keeping the others' order.
void EraseSibling(std::vector<Transform*>& siblings, const Transform* sibling);

// Told whenever a watched transform's world placement may have changed (it, or one above it, was
// set or moved to a new parent), and when it is destroyed. What is worked out from many objects'
// positions (an index of where they stand) can then be kept up to date without reading them all.
class TransformWatcher {
public:
    virtual void OnMoved(Transform& transform, uint32_t key) = 0;
    virtual void OnGone(Transform& transform, uint32_t key) = 0;

protected:
    ~TransformWatcher() = default;
};

// Aligned to the processor's cache lines, so that what drawing reads lies in as few as it can.
class alignas(64) Transform {
public:
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    // How many of a transform's leading bytes hold what drawing reads of it.
    static constexpr size_t kDrawnBytes = 160;

    // Hierarchy. Children keep their sibling order; SetParent(nullptr) makes a root object.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    // Changes whenever this object or one above it moves to a new parent, or RestampHierarchy is
    // called on one above it: what is worked out from the objects above (the canvas an element is
    // drawn by) may be kept until then.
    uint64_t hierarchyStamp() const { return hierarchyStamp_; }
    // A new stamp for this object and all below it (a component that others look up above them
    // has come or gone).
    void RestampHierarchy();

    // Local placement.
    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 scale);

    // World placement.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const { return World().matrix; }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const;
    glm::vec3 InverseTransformDirection(glm::vec3 world) const;
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    // One watcher at a time; key comes back with every call. Watch(nullptr) stops.
    void Watch(TransformWatcher* watcher, uint32_t key = 0) {
        watcher_ = watcher;
        watchKey_ = key;
    }
    TransformWatcher* watcher() const { return watcher_; }

    static glm::quat EulerToQuat(glm::vec3 degrees);
    static glm::vec3 QuatToEuler(glm::quat rotation);

private:
    friend class Scene;
    // World placement, worked out again on the first read after this or an ancestor changed.
    struct WorldCache {
        glm::mat4 matrix{1};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };
    const WorldCache& World() const;
    // A dirty transform has only dirty descendants, so the walk stops at one already dirty.
    void MarkWorldDirty();
    void Detach();

    // What drawing reads comes first, within kDrawnBytes: an object's place in the hierarchy, its
    // local placement and its world placement (the frame's drawing asks for these bytes of every
    // drawn object ahead of reading them).
    Transform* parent_ = nullptr;
    uint64_t hierarchyStamp_;
    mutable bool worldDirty_ = true;
    // Worked out on the first read: placing a child in world space reads it, for every hit effect
    // put on an enemy.
    mutable bool hasWorldInverse_ = false;
    glm::vec3 localPosition_{0};
    glm::vec3 localScale_{1};
    glm::quat localRotation_{1, 0, 0, 0};
    mutable WorldCache world_;

    GameObject& owner_;
    std::vector<Transform*> children_;
    mutable glm::mat4 worldInverse_{1};
    TransformWatcher* watcher_ = nullptr;
    uint32_t watchKey_ = 0;
};

}  // namespace engine
