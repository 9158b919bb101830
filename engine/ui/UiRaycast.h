#pragma once
// Finding the interface under a screen point: every raycast-target graphic whose rectangle, as
// drawn, holds the point, the topmost first. Canvases are taken from the highest sorting order
// down (a later canvas above an earlier one of the same order), and inside a canvas the last
// drawn comes first. Not hit: graphics that are disabled, on inactive objects, below a canvas
// group that does not block raycasts, or outside a mask that clips them.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    Graphic* graphic = nullptr;
    GameObject* gameObject = nullptr;
    Canvas* canvas = nullptr;
};

std::vector<RaycastResult> RaycastUI(glm::vec2 screenPoint);
// The first of them, found without looking further.
std::optional<RaycastResult> RaycastTopmostUI(glm::vec2 screenPoint);

}  // namespace engine
