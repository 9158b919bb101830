/*
 * Turns the frame's touches and mouse position into enter, exit, down, up, click and drag calls on
 * interface objects. Update feeds each pointer to ProcessPointer, which finds the topmost object
 * under it and runs Press, Release, EnterExit and Drag in a fixed order. What a pointer has
 * pressed, entered or begun to drag is kept in pointers_ by id between frames, and EventData
 * copies that state for the handlers. The selected object is held apart from the pointers, and a
 * press elsewhere clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Runtime.h"
#include "engine/ui/UiEvents.h"
#include "engine/ui/UiRaycast.h"

namespace engine {
namespace {

constexpr int kMouse = 0;

std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

GameObject* TopmostAt(glm::vec2 point) {
    std::optional<RaycastResult> hit = RaycastTopmostUI(point);
    return hit ? hit->gameObject : nullptr;
}

// The object and its ancestors, nearest first.
std::vector<GameObject*> Chain(GameObject* object) {
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

}  // namespace

EventSystem* EventSystem::current() {
    Scene& scene = Runtime::Current().scene();
    // The first one enabled in the current scene wins; Update returns early on the others, so
    // input is not handled twice.
    for (EventSystem* system : Enabled())
        if (system->IsAlive() && &system->gameObject().scene() == &scene) return system;
    return nullptr;
}

void EventSystem::OnEnable() { Enabled().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // Forgets presses and hovers without sending up, exit or end-drag calls.
    pointers_.clear();
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    GameObject* old = selected_.Get();
    if (old == selected) return;
    selected_ = selected;  // set first, so the handlers below see the new selection
    ui_events::Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    ui_events::Execute<SelectHandler>(selected, [](SelectHandler& h) { h.OnSelect(); });
}

bool EventSystem::IsPointerOverUI(glm::vec2 screenPoint) { return RaycastTopmostUI(screenPoint).has_value(); }

bool EventSystem::IsPointerOverUI(int pointerId) {
    const Input& input = Runtime::Current().input();
    // Touches are looked up first; an id found there is answered from its touch, and of the rest
    // only the mouse's can give true.
    for (const Touch& touch : input.Touches())
        if (touch.fingerId == pointerId) return IsPointerOverUI(touch.position);
    return pointerId == kMouse && IsPointerOverUI(input.MousePosition());
}

void EventSystem::Update() {
    if (current() != this) return;
    // The selected object gets its call before this frame's pointers are handled, so before a
    // press can deselect it.
    ui_events::Execute<UpdateSelectedHandler>(selected_.Get(), [](UpdateSelectedHandler& h) { h.OnUpdateSelected(); });
    const Input& input = Runtime::Current().input();
    std::vector<Touch> touches = input.Touches();  // handlers never change input, but be plain about it
    bool mouseHeld = false;
    for (const Touch& touch : touches) {
        // A touch with the mouse's id has been processed in this loop, so the hover step below
        // must not process that pointer again.
        mouseHeld = mouseHeld || touch.fingerId == kMouse;
        ProcessPointer(touch.fingerId, touch.position, input.GetPointerDown(touch.fingerId),
                       input.GetPointerUp(touch.fingerId));
    }
    // The mouse hovers once it has been seen (a window has one; a touch screen never moves it).
    bool mouseSeen = pointers_.contains(kMouse) || input.MousePosition() != glm::vec2(0);
    if (!mouseHeld && mouseSeen) ProcessPointer(kMouse, input.MousePosition(), false, false);
}

PointerEventData EventSystem::EventData(int id, const PointerState& state) const {
    return {id, state.position, state.delta, state.pressPosition, state.enter.Get(), state.press.Get(),
            state.drag.Get(), state.dragging, state.eligibleForClick};
}

void EventSystem::ProcessPointer(int id, glm::vec2 position, bool pressed, bool released) {
    auto [it, added] = pointers_.try_emplace(id);
    PointerState& state = it->second;
    // A press or a first sighting has no movement to report; otherwise the jump from the last
    // known position would look like a drag.
    state.delta = pressed || added ? glm::vec2(0) : position - state.position;
    state.position = position;
    GameObject* over = TopmostAt(position);
    // Press comes before release, so a tap that starts and ends within one update still gets both.
    if (pressed) Press(id, state, over);
    if (released) {
        Release(id, state, over);
        if (id == kMouse) {
            // A released mouse is still there and goes on hovering, so it keeps its state. A
            // lifted finger is gone: it exits everything it was over and its entry is erased,
            // after the last use of state.
            EnterExit(id, state, over);
        } else {
            EnterExit(id, state, nullptr);
            pointers_.erase(id);
        }
        // Movement in the frame of the release sends no OnDrag; OnEndDrag carries the last
        // position and delta.
        return;
    }
    EnterExit(id, state, over);
    Drag(id, state);
}

void EventSystem::Press(int id, PointerState& state, GameObject* over) {
    state.held = true;
    state.dragging = false;
    state.eligibleForClick = true;
    state.pressPosition = state.position;
    // Clears the selection unless the press finds the selected object as its select handler;
    // selecting something new is left to the handlers.
    if (ui_events::FindHandler<SelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
    // Enter calls go out before the down call, whose data then already names the entered object.
    EnterExit(id, state, over);
    PointerEventData data = EventData(id, state);
    GameObject* taker =
        ui_events::ExecuteHierarchy<PointerDownHandler>(over, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // An object that handles clicks but takes no press is still remembered, so that Release can
    // click it.
    state.press = taker ? taker : ui_events::FindHandler<PointerClickHandler>(over);
    // Looked up apart from the press, so a button inside a draggable area can take the press while
    // the area takes the drag.
    state.drag = ui_events::FindHandler<DragHandler>(over);
}

void EventSystem::Release(int id, PointerState& state, GameObject* over) {
    // Taken before the state is cleared, so the up and click handlers still see the press and its
    // eligibility.
    PointerEventData data = EventData(id, state);
    GameObject* pressed = state.press.Get();
    ui_events::Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to lead to the same object as the press; sliding off a button
    // before letting go cancels it.
    if (pressed && state.eligibleForClick && ui_events::FindHandler<PointerClickHandler>(over) == pressed)
        ui_events::Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    state.held = false;
    state.eligibleForClick = false;
    state.press.Reset();
    if (state.dragging) {
        // Rebuilt to show the press as over, while dragging stays true until the handler has run.
        data = EventData(id, state);
        ui_events::Execute<EndDragHandler>(state.drag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    }
    state.dragging = false;
    state.drag.Reset();
}

void EventSystem::Drag(int id, PointerState& state) {
    // A held pointer that did not move this frame sends no drag calls.
    if (!state.held || !state.drag || state.delta == glm::vec2(0)) return;
    // Measured from the press point, so slow movement adds up: with a threshold of 10, a press at
    // (100, 100) becomes a drag at (106, 108).
    if (!state.dragging && glm::distance(state.pressPosition, state.position) >= pixelDragThreshold) {
        state.dragging = true;
        PointerEventData data = EventData(id, state);
        ui_events::Execute<BeginDragHandler>(state.drag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (!state.dragging) return;
    // When another object takes over the drag, the pressed one gets its up call now and loses its
    // click; clearing press keeps Release from sending a second up. An object that handles both
    // keeps its press and can still be clicked.
    if (state.press.Get() != state.drag.Get()) {
        PointerEventData data = EventData(id, state);
        ui_events::Execute<PointerUpHandler>(state.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        state.eligibleForClick = false;
        state.press.Reset();
    }
    PointerEventData data = EventData(id, state);
    ui_events::Execute<DragHandler>(state.drag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::EnterExit(int id, PointerState& state, GameObject* over) {
    GameObject* old = state.enter.Get();
    if (old == over) return;
    std::vector<GameObject*> left = Chain(old), entered = Chain(over);
    // The nearest ancestor the two chains share. Moving from X to Y, both children of B, exits X
    // and enters Y, and B hears nothing. With none shared it stays null, and both chains are run
    // through in full.
    GameObject* common = nullptr;
    for (GameObject* o : left)
        if (std::find(entered.begin(), entered.end(), o) != entered.end()) {
            common = o;
            break;
        }
    // Stored before the calls, so the handlers' data already names the new object.
    state.enter = over;
    PointerEventData data = EventData(id, state);
    for (GameObject* o : left) {
        if (o == common) break;
        ui_events::Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (GameObject* o : entered) {
        if (o == common) break;
        ui_events::Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

}  // namespace engine
