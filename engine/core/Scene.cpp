/*
 * Creates the scene's objects, runs their frame phases and ends them. objects_ owns the objects
 * and each object owns its components; the other lists hold plain pointers, which FlushDestroyed
 * takes out before it frees what they point to. Destroy marks and queues, while hooks and freeing
 * wait for EndFrame or Clear. Renderers that start or stop drawing are noted as it happens, and
 * activeRenderers brings the draw list up to date when it is read.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Renderer.h"

namespace engine {

Scene::~Scene() { Clear(); }

GameObject* Scene::CreateGameObject(std::string name, GameObject* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    objects_.push_back(std::move(owned));
    if (parent && !parent->IsAlive()) object->MarkDestroyed();  // goes with its parent
    if (parent) {
        object->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&object->transform_);
    } else {
        roots_.push_back(&object->transform_);
    }
    object->activeInHierarchy_ = true;
    object->RefreshActiveInHierarchy();
    return object;
}

void Scene::Register(Component* component) {
    components_.push_back(component);
    unstarted_.push_back(component);
    startsPending_ = true;
    // Serials rise in the order of registration, so components_ is sorted by them; the renderer
    // list relies on this number for its merging and searching.
    component->serial_ = nextSerial_++;
    // The cast recognises a renderer only once its constructor has begun, so registering from the
    // Component constructor would leave the flag unset.
    if (dynamic_cast<Renderer*>(component)) component->isRenderer_ = true;
}

void Scene::OnComponentActive(Component& component) {
    updaters_.OnActive(component);
    fixedUpdaters_.OnActive(component);
}

// The component must be a renderer, as the cast is unchecked. listed_ turns true on joining
// cameRenderers_, before the merge, and stays true until DropLeftRenderers. A renderer switched
// off and on between two reads is therefore not added a second time.
void Scene::OnRendererActiveChanged(Component& component) {
    auto* renderer = static_cast<Renderer*>(&component);
    if (renderer->Drawing() && !renderer->listed_) {
        renderer->listed_ = true;
        cameRenderers_.push_back(renderer);
    } else if (!renderer->Drawing() && renderer->listed_) {
        leftRenderers_.push_back(renderer);
    }
}

const std::vector<Renderer*>& Scene::activeRenderers() {
    // Merging comes first: a renderer that came and left since the last read is in both lists, and
    // the drop can find it only once its serial is in activeSerials_.
    if (!cameRenderers_.empty()) MergeCameRenderers();
    if (!leftRenderers_.empty()) DropLeftRenderers();
    return activeRenderers_;
}

// Merged from the back, so that no listed renderer moves more than once.
void Scene::MergeCameRenderers() {
    auto byCreation = [](const Renderer* a, const Renderer* b) { return a->serial_ < b->serial_; };
    std::sort(cameRenderers_.begin(), cameRenderers_.end(), byCreation);
    size_t listed = activeRenderers_.size(), came = cameRenderers_.size();
    activeRenderers_.resize(listed + came);
    activeSerials_.resize(listed + came);
    // With serials 2, 5, 9 listed and 4 coming, 9 moves to index 3, 5 to index 2, and 4 lands at
    // index 1. The loop ends when none are left to come, as 2 is already in place.
    for (size_t write = listed + came; came > 0;) {
        --write;
        if (listed > 0 && activeSerials_[listed - 1] > cameRenderers_[came - 1]->serial_) {
            --listed;
            activeRenderers_[write] = activeRenderers_[listed];
            activeSerials_[write] = activeSerials_[listed];
        } else {
            --came;
            activeRenderers_[write] = cameRenderers_[came];
            activeSerials_[write] = cameRenderers_[came]->serial_;
        }
    }
    cameRenderers_.clear();
}

void Scene::DropLeftRenderers() {
    bool dropped = false;
    for (Renderer* renderer : leftRenderers_) {
        if (!renderer->listed_ || renderer->Drawing()) continue;  // dropped already, or back
        renderer->listed_ = false;
        // The serial is present because the merge has run. Emptying an entry leaves its serial
        // behind, so the array stays sorted for the next search.
        auto at = std::lower_bound(activeSerials_.begin(), activeSerials_.end(), renderer->serial_);
        activeRenderers_[at - activeSerials_.begin()] = nullptr;
        dropped = true;
    }
    leftRenderers_.clear();
    if (dropped) EraseUnlistedRenderers();
}

// Takes out the entries emptied (nullptr), keeping the others' order.
void Scene::EraseUnlistedRenderers() {
    size_t kept = 0;
    for (size_t i = 0; i < activeRenderers_.size(); ++i) {
        if (!activeRenderers_[i]) continue;
        activeRenderers_[kept] = activeRenderers_[i];
        activeSerials_[kept] = activeSerials_[i];
        ++kept;
    }
    activeRenderers_.resize(kept);
    activeSerials_.resize(kept);
}

void Scene::RemoveRoot(Transform* root) { EraseSibling(roots_, root); }

void Scene::OnHierarchyChanged(GameObject& object) { object.RefreshActiveInHierarchy(); }

void Scene::Destroy(GameObject* object, float delay) {
    if (!object || !object->IsAlive()) return;
    // The target stays alive while it waits. The handle tests empty if something else destroys it
    // first, and EndFrame then drops the entry. A zero or negative delay goes straight to the
    // queue below.
    if (delay > 0) {
        delayed_.push_back({Handle<Object>(object), delay, false});
        return;
    }
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    object->MarkDestroyed();
    destroyedObjects_.push_back(object);
}

void Scene::Destroy(Component* component, float delay) {
    if (!component || !component->IsAlive()) return;
    if (delay > 0) {
        delayed_.push_back({Handle<Object>(component), delay, true});
        return;
    }
    if (component->destroyQueued_) return;
    component->destroyQueued_ = true;
    component->MarkDead();
    if (component->isRenderer_) OnRendererActiveChanged(*component);  // drawn no more
    destroyedComponents_.push_back(component);
}

GameObject* Scene::Find(std::string_view name) const {
    // Roots and children are pushed in reverse so that the first is popped first: roots A and B,
    // with C under A, are visited as A, C, B. An inactive object hides its whole subtree from the
    // search.
    std::vector<Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject& object = t->gameObject();
        if (!object.IsAlive() || !object.activeInHierarchy()) continue;
        if (object.name() == name) return &object;
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    return nullptr;
}

namespace {
// The loop below reads one component after another, each its own heap block, most of them only
// to find it inactive: asking for those a few places ahead lets the waits overlap.
constexpr size_t kComponentsAhead = 8;
void PrefetchAhead(const std::vector<Component*>& list, size_t i, size_t count) {
    if (i + kComponentsAhead < count) __builtin_prefetch(list[i + kComponentsAhead]);
}
}  // namespace

void Scene::RunFixedUpdates() { fixedUpdaters_.Run(); }

void Scene::RunStarts() {
    if (!startsPending_) return;
    startsPending_ = false;  // what a Start turns on behind this pass's place waits for the next
    // Reads the size on every step: a component added by a Start starts in this pass too.
    bool started = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        PrefetchAhead(unstarted_, i, unstarted_.size());
        Component* c = unstarted_[i];
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            started = true;
            c->Start();
        }
    }
    // Started entries leave after the loop, so indexes hold while Start hooks append. Inactive
    // components stay for a later pass.
    if (started) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

void Scene::RunUpdates() { updaters_.Run(); }

void Scene::EndFrame(float deltaTime) {
    // Index loop: an expiring destroy may schedule another.
    for (size_t i = 0; i < delayed_.size(); ++i) {
        auto& entry = delayed_[i];
        if (!entry.target) continue;
        // A delay of 0.05 with steps of 0.02 runs out in the third EndFrame. The frame in which
        // the delay was asked for counts too, if its EndFrame is still to come.
        entry.remaining -= deltaTime;
        if (entry.remaining > 0) continue;
        Object* target = entry.target.Get();
        // Emptying the handle lets the erase below drop this entry. The entry is not used after
        // Destroy, since a growing delayed_ would move it.
        entry.target.Reset();
        if (entry.isComponent) Destroy(static_cast<Component*>(target));
        else Destroy(static_cast<GameObject*>(target));
    }
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.target; });
    FlushDestroyed();
}

void Scene::FlushDestroyed() {
    // Hooks first, for everything destroyed so far; they may destroy more, so loop.
    std::vector<GameObject*> endedObjects;
    std::vector<Component*> endedComponents;
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // The queues are moved out so that what the hooks destroy gathers in empty ones and is
        // handled by the next round.
        auto objects = std::move(destroyedObjects_);
        auto components = std::move(destroyedComponents_);
        destroyedObjects_.clear();
        destroyedComponents_.clear();
        std::vector<Component*> ending = components;
        for (GameObject* root : objects) {
            std::vector<GameObject*> subtree{root};
            // The list grows while it is walked, hence the indexes; parents come before their
            // children.
            for (size_t i = 0; i < subtree.size(); ++i)
                for (Transform* child : subtree[i]->transform_.children()) subtree.push_back(&child->gameObject());
            for (GameObject* o : subtree) {
                o->activeInHierarchy_ = false;
                for (auto& c : o->components_) ending.push_back(c.get());
            }
            endedObjects.push_back(root);
        }
        for (Component* c : ending) {
            // A component that was active gets OnDisable before OnDestroy; one that was not gets
            // OnDestroy alone. The flag is cleared before either hook runs.
            if (c->active_) {
                c->active_ = false;
                c->StopAllCoroutines();
                c->OnDisable();
            }
            c->OnDestroy();
        }
        endedComponents.insert(endedComponents.end(), components.begin(), components.end());
    }
    if (endedObjects.empty() && endedComponents.empty()) return;

    // Then unlink and free.
    auto ended = [](Component* c) { return !c->IsAlive(); };
    // These tests read the components, so each list must be cleaned before the frees further down.
    for (auto* list : {&components_, &unstarted_}) std::erase_if(*list, ended);
    updaters_.ForgetEnded();
    fixedUpdaters_.ForgetEnded();
    for (auto* list : {&cameRenderers_, &leftRenderers_}) std::erase_if(*list, [](Renderer* r) { return !r->IsAlive(); });
    // No entry is null at this point, because DropLeftRenderers closes the gaps it makes before
    // returning.
    for (Renderer*& r : activeRenderers_)
        if (!r->IsAlive()) r = nullptr;
    EraseUnlistedRenderers();
    // Owners can still be read here, even dead ones, because objects_ lets go of them last.
    for (Component* c : endedComponents) {
        auto& list = c->owner_->components_;
        if (!c->owner_->IsAlive()) continue;  // goes with its object
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (GameObject* root : endedObjects) {
        Transform* parent = root->transform_.parent();
        // A root, or a child of a living parent, must leave the list that would outlive it. Under
        // a dead parent the link goes with the parent.
        if (!parent || parent->gameObject().IsAlive()) root->transform_.Detach();
    }
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->IsAlive(); });
}

void Scene::Clear() {
    for (Transform* root : std::vector<Transform*>(roots_)) Destroy(&root->gameObject());
    // Waiting destroys are dropped without counting down, as their targets belong to the trees
    // just destroyed.
    delayed_.clear();
    FlushDestroyed();
}

}  // namespace engine
