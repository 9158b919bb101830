#pragma once
// Something a canvas draws, in hierarchy order with the rest of the interface: a Graphic, or a
// component that draws in its own way (the interface skeleton). A component takes part by also
// deriving from CanvasElement; the canvas calls Paint on every active and enabled one below it,
// with the state its groups and masks give it (CanvasTree.h).
#include "engine/ui/CanvasTree.h"

namespace engine {

class DrawList;

// Where a canvas is drawing this frame.
struct CanvasPaint {
    DrawList& list;
    int layer;
};

class CanvasElement {
public:
    virtual ~CanvasElement() = default;
    // Adds the element to the canvas's draw list, on paint.layer, its alpha multiplied by
    // state.alpha and clipped to state.clip.
    virtual void Paint(CanvasPaint& paint, const CanvasElementState& state) = 0;
};

}  // namespace engine
