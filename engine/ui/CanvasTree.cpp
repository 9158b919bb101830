#include "engine/ui/CanvasTree.h"

#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Without a list of them: the walk asks this of every object it passes, every frame.
template <class T>
T* EnabledComponent(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->IsAlive())
            if (T* typed = ComponentAs<T>(component.get()); typed && typed->enabled()) return typed;
    return nullptr;
}

// The object's own state, from what its parent passes down.
CanvasElementState Apply(const GameObject& object, CanvasElementState state) {
    if (auto* group = EnabledComponent<CanvasGroup>(object)) {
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
CanvasElementState PassDown(const GameObject& object, CanvasElementState state) {
    if (EnabledComponent<RectMask>(object))
        if (auto* rect = object.GetComponent<RectTransform>()) {
            Rect area = rect->ScreenRect();
            state.clip = state.clip ? state.clip->Intersect(area) : area;
        }
    return state;
}

bool SortsOnItsOwn(const GameObject& object) {
    for (const auto& component : object.components())
        if (component->IsAlive())
            if (auto* canvas = ComponentAs<Canvas>(component.get()); canvas && canvas->enabled() && canvas->overrideSorting)
                return true;
    return false;
}

void Walk(GameObject& object, const CanvasElementState& state,
          const std::function<void(GameObject&, const CanvasElementState&)>& visit) {
    visit(object, state);
    const std::vector<Transform*>& children = object.transform().children();
    if (children.empty()) return;
    CanvasElementState down = PassDown(object, state);
    std::vector<Transform*> walked = children;  // a visit may change them
    for (Transform* child : walked) {
        GameObject& next = child->gameObject();
        if (!next.IsAlive() || !next.activeInHierarchy() || SortsOnItsOwn(next)) continue;
        Walk(next, Apply(next, down), visit);
    }
}

}  // namespace

CanvasElementState StateOf(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    CanvasElementState inherited = parent ? PassDown(parent->gameObject(), StateOf(parent->gameObject()))
                                          : CanvasElementState{};
    return Apply(object, inherited);
}

void ForEachInCanvas(Canvas& canvas, const std::function<void(GameObject&, const CanvasElementState&)>& visit) {
    GameObject& root = canvas.gameObject();
    if (!root.IsAlive() || !root.activeInHierarchy()) return;
    Walk(root, StateOf(root), visit);
}

}  // namespace engine
