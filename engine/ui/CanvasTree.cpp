#include "engine/ui/CanvasTree.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <class T>
T* EnabledComponent(const GameObject& object) {
    for (T* component : object.GetComponents<T>())
        if (component->enabled()) return component;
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
    for (Canvas* canvas : object.GetComponents<Canvas>())
        if (canvas->enabled() && canvas->overrideSorting) return true;
    return false;
}

void Walk(GameObject& object, const CanvasElementState& state,
          const std::function<void(GameObject&, const CanvasElementState&)>& visit) {
    visit(object, state);
    CanvasElementState down = PassDown(object, state);
    std::vector<Transform*> children = object.transform().children();  // a visit may change them
    for (Transform* child : children) {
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
