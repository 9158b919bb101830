#pragma once
// What a pointer event tells its handler. Positions are screen pixels (y up). The objects are
// those the event system tracks for this pointer right now, or nullptr; they are valid during
// the call only.
#include <glm/vec2.hpp>

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};          // moved since the last frame
    glm::vec2 pressPosition{0};  // where the press began
    GameObject* pointerEnter = nullptr;  // the object under the pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerDrag = nullptr;   // the object that takes a drag
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
