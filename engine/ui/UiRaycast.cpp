#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRoles.h"

namespace engine {

std::vector<RaycastResult> RaycastUI(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::SortingCanvasesTopFirst()) {
        canvas->rootCanvas().Refresh();
        std::vector<RaycastResult> inCanvas;
        ForEachInCanvas(*canvas, [&](GameObject& object, const CanvasElementState& state) {
            if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint))) return;
            for (const auto& component : object.components()) {
                if (!(UiRolesOf(*component) & kGraphicRole) || !component->isActiveAndEnabled()) continue;
                auto* graphic = static_cast<Graphic*>(component.get());
                if (graphic->raycastTarget && graphic->Raycast(screenPoint)) inCanvas.push_back({graphic, &object, canvas});
            }
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

}  // namespace engine
