#pragma once
// What a canvas holds, in the order it is drawn, with what the groups and masks above each object
// make of it. Drawing, pointer raycasts and the controls' interactable test all read the
// interface through this one walk, so they always agree.
// The walk starts at a canvas that sorts on its own (a root canvas, or a nested one with
// overrideSorting), visits it and then its children depth first in sibling order, and skips
// inactive objects and nested canvases that sort on their own (they walk themselves).
#include <functional>
#include <optional>

#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class GameObject;

struct CanvasElementState {
    float alpha = 1;              // the product of the groups' alphas
    bool interactable = true;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;     // screen rectangle of the masks above, when there are any
};

// The state an object's own graphics are drawn with, found by walking up from it.
CanvasElementState StateOf(const GameObject& object);

void ForEachInCanvas(Canvas& canvas, const std::function<void(GameObject&, const CanvasElementState&)>& visit);

}  // namespace engine
