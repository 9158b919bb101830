#pragma once
// A root for interface elements: everything below its object (CanvasElement.h) is drawn in screen
// pixels on top of the world, in hierarchy order (a later sibling over an earlier one), on the
// draw-list layer kBaseLayer + sortingOrder. Canvases of a higher sortingOrder are drawn, and hit
// by pointers, above those of a lower one; between equal orders the later made is on top. The
// game's screen and popup layers are canvases, or holders on one canvas, with different orders.
// A root canvas (one with no canvas above it) fits itself to the screen every frame: its layout
// rectangle is the screen size divided by its scale factor (from a CanvasScaler on the same
// object, else scaleFactor), centred on the screen, and its transform carries that scale, so a
// layout unit is scaleFactor pixels. A canvas below another one is part of it, unless it has
// overrideSorting: then it and its subtree are drawn and hit at its own sortingOrder (a control
// lifted above an overlay).
#include <cstdint>
#include <vector>

#include "engine/core/Renderer.h"

namespace engine {

class Canvas final : public Renderer {
public:
    static constexpr int kBaseLayer = 1000;

    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;  // a root canvas without a CanvasScaler

    bool isRootCanvas() const { return ParentCanvas() == nullptr; }
    Canvas& rootCanvas();
    // A root canvas, or a nested one with overrideSorting.
    bool SortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    // The canvas that draws this one's elements: itself when it sorts on its own.
    Canvas& sortingCanvas();
    int DrawLayer() { return kBaseLayer + sortingCanvas().sortingOrder; }
    // Screen pixels per layout unit; a nested canvas has its root's.
    float ScaleFactor();
    // A root canvas fits its rectangle to the screen (see above); nothing for a nested one.
    void Refresh();

    // The enabled canvases of the current scene that sort on their own, the topmost first.
    static std::vector<Canvas*> SortingCanvasesTopFirst();

    void Draw(DrawContext& context) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { Refresh(); }
    // What is below learns that its canvas has come or gone.
    void OnDestroy() override;

private:
    Canvas* ParentCanvas() const;

    uint64_t serial_ = 0;  // creation order, which is also drawing order between equal orders
};

}  // namespace engine
