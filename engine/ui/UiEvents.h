#pragma once
// The interface's events and how they find their handlers. A component takes an event by also
// deriving from its handler interface (class Button : public Selectable, public
// PointerClickHandler). An event is delivered to the object it happens on or, when no enabled
// component there takes it, to the nearest ancestor that has one; every enabled component on that
// object that takes it is called, in the order they were added. Enter and exit go to each object
// the pointer comes onto or leaves, parents included.
#include <utility>
#include <vector>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
// Goes to the object that took the press, wherever the pointer is released.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
// A release over the object that took the press (see EventSystem.h for drags).
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
// Focus: the event system's selected object gets these when it gains and loses the selection,
// and OnUpdateSelected once a frame before any pointer event of that frame.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};
class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};
class UpdateSelectedHandler {
public:
    virtual ~UpdateSelectedHandler() = default;
    virtual void OnUpdateSelected() = 0;
};

namespace ui_events {

// The enabled components of the object that take events of type H, in the order they were added.
template <class H>
std::vector<std::pair<Component*, H*>> HandlersOn(const GameObject& object) {
    std::vector<std::pair<Component*, H*>> found;
    for (const auto& component : object.components())
        if (component->isActiveAndEnabled())
            if (auto* handler = ComponentAs<H>(component.get())) found.emplace_back(component.get(), handler);
    return found;
}

// Calls every handler of type H on target; false when it has none.
template <class H, class Call>
bool Execute(GameObject* target, Call call) {
    if (!target || !target->IsAlive()) return false;
    auto handlers = HandlersOn<H>(*target);
    for (auto& [component, handler] : handlers)
        if (component->isActiveAndEnabled()) call(*handler);  // an earlier handler may have ended it
    return !handlers.empty();
}

// The nearest object, from `from` upwards, with an enabled handler of type H; or nullptr.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return &t->gameObject();
    return nullptr;
}

// Delivers to the nearest handler object from `from` upwards; returns that object or nullptr.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* from, Call call) {
    GameObject* target = FindHandler<H>(from);
    Execute<H>(target, call);
    return target;
}

}  // namespace ui_events
}  // namespace engine
