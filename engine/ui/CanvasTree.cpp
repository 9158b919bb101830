#include "engine/ui/CanvasTree.h"

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoles.h"

namespace engine {
namespace {

// What an object's own components make of the walk, from one pass over them.
struct ObjectRoles {
    const CanvasGroup* group = nullptr;  // the first enabled one
    bool masks = false;
    bool sortsOnItsOwn = false;  // an enabled canvas with overrideSorting
};

ObjectRoles RolesOf(const GameObject& object) {
    ObjectRoles found;
    for (const auto& component : object.components()) {
        if (!component->IsAlive() || !component->enabled()) continue;
        uint8_t roles = UiRolesOf(*component);
        if ((roles & kCanvasGroupRole) && !found.group) found.group = static_cast<const CanvasGroup*>(component.get());
        if (roles & kRectMaskRole) found.masks = true;
        if ((roles & kCanvasRole) && static_cast<const Canvas*>(component.get())->overrideSorting)
            found.sortsOnItsOwn = true;
    }
    return found;
}

// The object's own state, from what its parent passes down.
CanvasElementState Apply(const ObjectRoles& roles, CanvasElementState state) {
    if (const CanvasGroup* group = roles.group) {
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.interactable = group->interactable;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    return state;
}

// What the object passes to its children: its state, clipped by its mask.
CanvasElementState PassDown(const GameObject& object, const ObjectRoles& roles, CanvasElementState state) {
    if (roles.masks)
        if (auto* rect = object.GetComponent<RectTransform>()) {
            Rect area = rect->ScreenRect();
            state.clip = state.clip ? state.clip->Intersect(area) : area;
        }
    return state;
}

using Visit = std::function<void(GameObject&, const CanvasElementState&)>;

struct Walker {
    const Visit& visit;
    // A visit may change an object's children, so the walk goes through copies of them, kept on
    // one stack that every depth shares.
    std::vector<Transform*> pending;

    void Walk(GameObject& object, const ObjectRoles& roles, const CanvasElementState& state) {
        visit(object, state);
        const std::vector<Transform*>& children = object.transform().children();
        if (children.empty()) return;
        CanvasElementState down = PassDown(object, roles, state);
        size_t first = pending.size();
        pending.insert(pending.end(), children.begin(), children.end());
        size_t last = pending.size();
        for (size_t i = first; i < last; ++i) {
            GameObject& next = pending[i]->gameObject();
            if (!next.IsAlive() || !next.activeInHierarchy()) continue;
            ObjectRoles nextRoles = RolesOf(next);
            if (nextRoles.sortsOnItsOwn) continue;
            Walk(next, nextRoles, Apply(nextRoles, down));
        }
        pending.resize(first);
    }
};

// The walk above backwards: children last to first, each before its parent.
struct BackwardWalker {
    const std::function<bool(GameObject&, const CanvasElementState&)>& visit;

    bool Walk(GameObject& object, const ObjectRoles& roles, const CanvasElementState& state) {
        const std::vector<Transform*>& children = object.transform().children();
        if (!children.empty()) {
            CanvasElementState down = PassDown(object, roles, state);
            for (auto child = children.rbegin(); child != children.rend(); ++child) {
                GameObject& next = (*child)->gameObject();
                if (!next.IsAlive() || !next.activeInHierarchy()) continue;
                ObjectRoles nextRoles = RolesOf(next);
                if (nextRoles.sortsOnItsOwn) continue;
                if (Walk(next, nextRoles, Apply(nextRoles, down))) return true;
            }
        }
        return visit(object, state);
    }
};

struct Placed {
    ObjectRoles roles;
    CanvasElementState state;
};

// An object's roles and state, found by walking up from it: each object above is read once.
Placed PlacedOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    CanvasElementState inherited;
    if (parent) {
        Placed above = PlacedOf(parent->gameObject());
        inherited = PassDown(parent->gameObject(), above.roles, above.state);
    }
    ObjectRoles roles = RolesOf(object);
    return {roles, Apply(roles, inherited)};
}

}  // namespace

bool InteractableOf(const GameObject& object) {
    // Apply from the nearest group up: each one's flag counts, up to one that ignores its parents.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const CanvasGroup* group = RolesOf(t->gameObject()).group;
        if (!group) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

void ForEachInCanvas(Canvas& canvas, const Visit& visit) {
    GameObject& root = canvas.gameObject();
    if (!root.IsAlive() || !root.activeInHierarchy()) return;
    Placed placed = PlacedOf(root);
    Walker{visit, {}}.Walk(root, placed.roles, placed.state);
}

bool FindInCanvasTopFirst(Canvas& canvas, const std::function<bool(GameObject&, const CanvasElementState&)>& visit) {
    GameObject& root = canvas.gameObject();
    if (!root.IsAlive() || !root.activeInHierarchy()) return false;
    Placed placed = PlacedOf(root);
    return BackwardWalker{visit}.Walk(root, placed.roles, placed.state);
}

}  // namespace engine
