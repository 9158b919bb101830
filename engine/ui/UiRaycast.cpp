#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

namespace engine {

namespace {

bool TakesPointers(const CanvasElementState& state, glm::vec2 screenPoint) {
    return state.blocksRaycasts && (!state.clip || state.clip->Contains(screenPoint));
}

bool Hits(const Graphic& graphic, glm::vec2 screenPoint) {
    return graphic.isActiveAndEnabled() && graphic.raycastTarget && graphic.Raycast(screenPoint);
}

// The component as a graphic that the point hits, or nullptr.
Graphic* HitGraphic(Component& component, glm::vec2 screenPoint) {
    if (!(UiRolesOf(component) & kGraphicRole)) return nullptr;
    auto* graphic = static_cast<Graphic*>(&component);
    return Hits(*graphic, screenPoint) ? graphic : nullptr;
}

// Whether any graphic at all could be hit at the point, whatever canvas or group it lies under:
// a point off the interface (the board) is answered without walking the canvases.
bool AnyGraphicMayBeHit(glm::vec2 screenPoint) {
    for (const Graphic* graphic : Graphic::Enabled())
        if (Hits(*graphic, screenPoint)) return true;
    return false;
}

// The canvases to search, each root fitted to the screen first, as their graphics are then hit.
std::vector<Canvas*> FittedCanvasesTopFirst() {
    std::vector<Canvas*> canvases = Canvas::SortingCanvasesTopFirst();
    for (Canvas* canvas : canvases) canvas->rootCanvas().Refresh();
    return canvases;
}

}  // namespace

std::vector<RaycastResult> RaycastUI(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    std::vector<Canvas*> canvases = FittedCanvasesTopFirst();
    if (!AnyGraphicMayBeHit(screenPoint)) return hits;
    for (Canvas* canvas : canvases) {
        std::vector<RaycastResult> inCanvas;
        ForEachInCanvas(*canvas, [&](GameObject& object, const CanvasElementState& state) {
            if (!TakesPointers(state, screenPoint)) return;
            for (const auto& component : object.components())
                if (Graphic* graphic = HitGraphic(*component, screenPoint)) inCanvas.push_back({graphic, &object, canvas});
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

std::optional<RaycastResult> RaycastTopmostUI(glm::vec2 screenPoint) {
    std::optional<RaycastResult> hit;
    std::vector<Canvas*> canvases = FittedCanvasesTopFirst();
    if (!AnyGraphicMayBeHit(screenPoint)) return hit;
    for (Canvas* canvas : canvases) {
        bool found = FindInCanvasTopFirst(*canvas, [&](GameObject& object, const CanvasElementState& state) {
            if (!TakesPointers(state, screenPoint)) return false;
            const auto& components = object.components();
            for (auto component = components.rbegin(); component != components.rend(); ++component)
                if (Graphic* graphic = HitGraphic(**component, screenPoint)) {
                    hit = RaycastResult{graphic, &object, canvas};
                    return true;
                }
            return false;
        });
        if (found) return hit;
    }
    return std::nullopt;
}

}  // namespace engine
