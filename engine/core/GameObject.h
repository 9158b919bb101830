#pragma once
// A named node of the scene, with a transform, components and children. Created through the
// Scene; destroyed through Scene::Destroy, which takes effect at the end of the frame.
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Life.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Survives scene loads; there is one scene, so this is only a mark.
    void MarkPersistent() { persistent_ = true; }
    bool IsPersistent() const { return persistent_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }

    // Adds a component built from args. Awake runs before this returns.
    template <class T, class... Args>
        requires std::derived_from<T, Component>
    T* AddComponent(Args&&... args) {
        return AddComponentWith<T>([](T&) {}, std::forward<Args>(args)...);
    }
    // Like AddComponent, with init(component) run before Awake, so a template can wire fields first.
    template <class T, class Init, class... Args>
        requires std::derived_from<T, Component> && std::invocable<Init, T&>
    T* AddComponentWith(Init&& init, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* component = owned.get();
        init(*component);
        Attach(std::move(owned));
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* typed = ComponentAs<T>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (c->IsAlive())
                if (auto* typed = ComponentAs<T>(c.get())) found.push_back(typed);
        return found;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Ends the current life: every handle taken to this object, its components or its children
    // so far tests empty from now on, although the object lives on (used by object pools).
    // Children that live lives of their own (pooled instances parked under another one) keep theirs.
    void StartNewLife();
    void SetOwnLife(bool ownLife) { ownLife_ = ownLife; }

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void MarkDestroyed();
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return;
        for (T* c : GetComponents<T>()) found.push_back(c);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(found, includeInactive);
    }

    Scene& scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool ownLife_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
