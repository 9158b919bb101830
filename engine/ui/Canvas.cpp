/*
 * Keeps interface roots fitted to the screen and paints what lies below them. Enabled canvases
 * register in one list shared by all scenes, from which SortingCanvasesTopFirst picks and orders
 * those of the current scene. Whether a canvas is a root is worked out from its enabled ancestors
 * on each query, not stored. Refresh sets a root's size, position and scale, and Draw calls it
 * before painting so that the elements are laid out for the present screen.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

uint64_t nextSerial = 0;

}  // namespace

void Canvas::OnDestroy() { transform().RestampHierarchy(); }

void Canvas::Awake() {
    serial_ = ++nextSerial;
    transform().RestampHierarchy();  // what is below learns that a canvas draws it
    // Refresh dereferences the RectTransform unchecked, so it must exist before the call below.
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    Refresh();
}

void Canvas::OnEnable() { Enabled().push_back(this); }
void Canvas::OnDisable() { std::erase(Enabled(), this); }

Canvas* Canvas::ParentCanvas() const {
    // Starts at the parent, so a second canvas on the same object does not count as above;
    // disabled ones are passed over.
    for (Transform* t = transform().parent(); t; t = t->parent())
        for (Canvas* canvas : t->gameObject().GetComponents<Canvas>())
            if (canvas->enabled()) return canvas;
    return nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

Canvas& Canvas::sortingCanvas() {
    // The loop cannot run off the top: a canvas that does not sort on its own has a parent canvas
    // by definition.
    Canvas* canvas = this;
    while (!canvas->SortsOnItsOwn()) canvas = canvas->ParentCanvas();
    return *canvas;
}

float Canvas::ScaleFactor() {
    if (!isRootCanvas()) return rootCanvas().ScaleFactor();
    if (auto* scaler = gameObject().GetComponent<CanvasScaler>())
        return scaler->ScaleFactorFor(glm::vec2(Runtime::Current().ScreenSize()));
    return scaleFactor;
}

void Canvas::Refresh() {
    if (!isRootCanvas()) return;
    glm::vec2 screen(Runtime::Current().ScreenSize());
    float scale = ScaleFactor();
    // A scaleFactor of 0 or less would make the division below meaningless, so the fit falls back
    // to one unit per pixel.
    if (scale <= 0) scale = 1;
    auto& rect = *gameObject().GetComponent<RectTransform>();
    rect.SetPivot(glm::vec2(0.5f));
    // A 2160x3840 screen at scale 2 gives a 1080x1920 layout, which the transform's scale brings
    // back to full size.
    rect.SetSizeDelta(screen / scale);
    // Only what changed: a new placement makes everything below work out its own again, and this
    // runs several times a frame.
    glm::vec3 centre(screen / 2.0f, 0);
    if (transform().position() != centre) transform().SetPosition(centre);
    glm::vec3 scaled(scale, scale, 1);
    if (transform().localScale() != scaled) transform().SetLocalScale(scaled);
}

std::vector<Canvas*> Canvas::SortingCanvasesTopFirst() {
    Scene& scene = Runtime::Current().scene();
    std::vector<Canvas*> found;
    for (Canvas* canvas : Enabled())
        if (canvas->IsAlive() && &canvas->gameObject().scene() == &scene && canvas->SortsOnItsOwn())
            found.push_back(canvas);
    // Equal orders fall back to the serial, so the result is the same from call to call: orders 5,
    // 0, 0 with serials 1, 2, 3 come out as serials 1, 3, 2.
    std::sort(found.begin(), found.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->serial_ > b->serial_;
    });
    return found;
}

void Canvas::Draw(DrawContext& context) {
    if (!SortsOnItsOwn()) return;  // its elements are drawn by the canvas above
    rootCanvas().Refresh();
    CanvasPaint paint{context.list, DrawLayer()};
    ForEachInCanvas(*this, [&](GameObject& object, const CanvasElementState& state) {
        for (const auto& component : object.components())
            if (component->isActiveAndEnabled())
                if (auto* element = dynamic_cast<CanvasElement*>(component.get())) element->Paint(paint, state);
    });
}

}  // namespace engine
