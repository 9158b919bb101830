#pragma once
// Owns every scene object. Destroy marks an object, its components and its children as gone at
// once (they stop updating and their handles test empty); hooks run and memory is freed in the
// end-of-frame phase, so code that is still on the stack never touches freed memory.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/PhaseList.h"

namespace engine {

class Renderer;

class Scene {
public:
    Scene() = default;
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
    // Delay in seconds of game time; 0 destroys at the end of this frame.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);
    // Destroys everything now, hooks included (the end of a run, or a test's clean-up).
    void Clear();

    // The first active object with this name, in hierarchy order.
    GameObject* Find(std::string_view name) const;
    // The first enabled component of type T on an active object, in creation order.
    template <class T>
    T* FindFirstActive() const {
        for (Component* c : components_)
            if (c->isActiveAndEnabled())
                if (auto* typed = ComponentAs<T>(c)) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_)
            if (c->IsAlive() && (includeInactive || c->isActiveAndEnabled()))
                if (auto* typed = ComponentAs<T>(c)) found.push_back(typed);
        return found;
    }

    const std::vector<Transform*>& roots() const { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }
    size_t ComponentCount() const { return components_.size(); }
    // The renderers that are enabled on active objects and not idle, in creation order: the ones
    // drawn.
    const std::vector<Renderer*>& activeRenderers();

    // Frame phases, run by the Runtime in its fixed order.
    void RunFixedUpdates();
    void RunStarts();
    void RunUpdates();
    // Counts down delayed destroys by the frame's game time, then ends every destroyed object.
    void EndFrame(float deltaTime);

private:
    friend class GameObject;
    friend class Transform;
    friend class Component;
    friend class Renderer;
    void AddRoot(Transform* root) { roots_.push_back(root); }
    void RemoveRoot(Transform* root);
    void OnHierarchyChanged(GameObject& object);
    void Register(Component* component);
    void OnRendererActiveChanged(Component& renderer);
    void OnComponentActive(Component& component);
    void MergeCameRenderers();
    void DropLeftRenderers();
    void EraseUnlistedRenderers();
    void FlushDestroyed();

    struct DelayedDestroy {
        Handle<Object> target;
        float remaining;
        bool isComponent;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> components_;
    // Subsets of components_, in the same order: those not started yet, and the active ones that
    // may have an Update or a FixedUpdate of their own (see PhaseList.h).
    std::vector<Component*> unstarted_;
    // Whether a component came or turned active since the last pass over unstarted_: most never
    // start (pooled, hidden), and looking at them every frame would find nothing new.
    bool startsPending_ = true;
    PhaseList updaters_{&Component::Update, &Component::ownUpdate_, &Component::listedForUpdate_};
    PhaseList fixedUpdaters_{&Component::FixedUpdate, &Component::ownFixedUpdate_, &Component::listedForFixedUpdate_};
    uint64_t nextSerial_ = 0;
    // Pooled objects come and go many times a frame: the renderers that came and went are noted,
    // and the list is put right once when it is next read. Each listed renderer's creation serial
    // lies beside it, so that finding a place in the list reads no renderer.
    std::vector<Renderer*> activeRenderers_;
    std::vector<uint64_t> activeSerials_;
    std::vector<Renderer*> cameRenderers_;  // drawing, not yet in the list
    std::vector<Renderer*> leftRenderers_;  // listed and stopped drawing (some may be back)
    std::vector<DelayedDestroy> delayed_;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
};

}  // namespace engine
