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

// The interactable of the state an object's own graphics are drawn with, found by walking up
// from it through the canvas groups alone (what a control asks every frame).
bool InteractableOf(const GameObject& object);

void ForEachInCanvas(Canvas& canvas, const std::function<void(GameObject&, const CanvasElementState&)>& visit);

// The same walk backwards, the last drawn first, until a visit returns true: a hit test that
// wants only the topmost element stops at it. Whether one did. Visits must leave the hierarchy
// as it is.
bool FindInCanvasTopFirst(Canvas& canvas, const std::function<bool(GameObject&, const CanvasElementState&)>& visit);

}  // namespace engine
