/*
 * Keeps a node's components and subtree in step as it gains components, is switched on or off,
 * starts a new life or is destroyed. Attach ties a component in and registers it with the scene
 * before waking it. The other changes walk downwards: the node first, then its components, then
 * its children.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> owned) {
    Component* component = owned.get();
    component->owner_ = this;
    components_.push_back(std::move(owned));
    if (!IsAlive()) {  // added to an object that is already going: it goes too, unawakened
        component->MarkDead();
        return;
    }
    scene_.Register(component);
    component->Awake();
    // Awake may leave the component dead, and then its active state is not touched.
    if (component->IsAlive()) component->RefreshActive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.parent();
    bool now = IsAlive() && activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    // An unchanged result ends the walk here: switching on a child under an inactive parent
    // changes only its activeSelf_.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshActive();
    auto children = transform_.children();
    for (Transform* child : children) child->gameObject().RefreshActiveInHierarchy();
}

// ownLife_ is tested on children only, so a call on such an object itself still renews it.
void GameObject::StartNewLife() {
    NextGeneration();
    for (auto& c : components_) c->NextGeneration();
    for (Transform* child : transform_.children())
        if (!child->gameObject().ownLife_) child->gameObject().StartNewLife();
}

void GameObject::MarkDestroyed() {
    if (!IsAlive()) return;
    MarkDead();
    for (auto& c : components_) {
        c->MarkDead();
        if (c->isRenderer_) scene_.OnRendererActiveChanged(*c);  // drawn no more
    }
    for (Transform* child : transform_.children()) child->gameObject().MarkDestroyed();
}

}  // namespace engine
