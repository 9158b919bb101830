#pragma once
// Turns the frame's pointers into interface events; one per runtime (the first enabled one works,
// later ones stand by). Every frame, in its Update:
//   1. the selected object (a focused text field) gets OnUpdateSelected, so it reads the frame's
//      typing before any press of the same frame can end its editing;
//   2. each pointer of engine::Input is raycast (UiRaycast.h) and the topmost object under it gets,
//      through its handlers or its parents' (UiEvents.h):
//      - on a press: the selection is dropped when the press lands outside the selected object
//        (so a focused field ends its edit before anything else hears of the press), then enter,
//        then down. The object that takes down takes the press; else the nearest click handler.
//        The nearest drag handler becomes the pointer's drag target.
//      - while held and moving: enter/exit as the pointer crosses objects; once it is at least
//        pixelDragThreshold pixels from where it was pressed, begin-drag on the drag target, then
//        drag every frame it moves. A drag taken by another object than the press cancels the
//        press: that object gets up, and no click follows.
//      - on release: up to the object that took the press; click when it is released over that
//        same object and the press was not cancelled; then end-drag when dragging. So a click
//        comes before end-drag, and never after it.
//      - a finger that lifts also exits; the mouse (pointer 0), once it has been seen, keeps
//        hovering, sending enter and exit while no button is held.
// IsPointerOverUI tells game code whether a press lands on the interface, so it can keep such
// presses off the board.
#include <map>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;

class EventSystem final : public Component {
public:
    float pixelDragThreshold = 10;

    // The working event system of the current runtime, or nullptr.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the old object (OnDeselect), then selects the new one (OnSelect); nullptr clears.
    void SetSelectedGameObject(GameObject* selected);

    // Whether a raycast target of the interface lies under the pointer now: a pointer held down or
    // released this frame, or for pointer 0 the mouse wherever it is.
    static bool IsPointerOverUI(int pointerId = 0);
    static bool IsPointerOverUI(glm::vec2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct PointerState {
        glm::vec2 position{0}, delta{0}, pressPosition{0};
        Handle<GameObject> enter, press, drag;
        bool held = false, dragging = false, eligibleForClick = false;
    };

    void ProcessPointer(int id, glm::vec2 position, bool pressed, bool released);
    void Press(int id, PointerState& state, GameObject* over);
    void Release(int id, PointerState& state, GameObject* over);
    void Drag(int id, PointerState& state);
    void EnterExit(int id, PointerState& state, GameObject* over);
    PointerEventData EventData(int id, const PointerState& state) const;

    std::map<int, PointerState> pointers_;
    Handle<GameObject> selected_;
};

}  // namespace engine
