#pragma once
// Behaviour attached to a scene object. Hooks, in the order they can run:
//   Awake       inside AddComponent (after an optional initialiser has set the fields)
//   OnEnable    whenever the component becomes enabled and its object active in the hierarchy
//   Start       once, at the start of the first frame in which it is enabled; never after a destroy
//   FixedUpdate / Update   every fixed step / every frame while enabled, in creation order
//   OnDisable   whenever it stops being enabled and active; its routines stop then
//   OnDestroy   at the end of the frame in which it (or its object) was destroyed
#include <cstdint>

#include "engine/core/Life.h"

namespace engine {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return active_ && IsAlive(); }

    // Frame-stepped routines owned by this component: the first step runs inside the call; all of
    // them stop when the component is disabled or destroyed.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();

protected:
    Component() = default;
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class PhaseList;
    // Reached only by components without one of their own: the scene stops calling them. Private,
    // so that no subclass can reach them through a parent class that has none (Parent::Update()
    // naming these would stop the subclass's own from being called): that does not compile.
    virtual void Update() { ownUpdate_ = false; }
    virtual void FixedUpdate() { ownFixedUpdate_ = false; }
    void RefreshActive();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool active_ = false;
    bool started_ = false;
    bool ownUpdate_ = true;
    bool ownFixedUpdate_ = true;
    bool listedForUpdate_ = false;       // in the scene's PhaseList of that phase
    bool listedForFixedUpdate_ = false;
    uint64_t serial_ = 0;                // creation order in the scene
    bool hadRoutines_ = false;  // ever started one: only then can there be any to stop
    bool destroyQueued_ = false;
    bool isRenderer_ = false;  // the scene keeps the active ones in a list of their own
};

}  // namespace engine
