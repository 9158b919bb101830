#include "engine/ui/UiRaycast.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasTree.h"
#include "engine/ui/Graphic.h"

namespace engine {

std::vector<RaycastResult> RaycastUI(glm::vec2 screenPoint) {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::SortingCanvasesTopFirst()) {
        canvas->rootCanvas().Refresh();
        std::vector<RaycastResult> inCanvas;
        ForEachInCanvas(*canvas, [&](GameObject& object, const CanvasElementState& state) {
            if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screenPoint))) return;
            for (const auto& component : object.components()) {
                auto* graphic = component->isActiveAndEnabled() ? ComponentAs<Graphic>(component.get()) : nullptr;
                if (graphic && graphic->raycastTarget && graphic->Raycast(screenPoint))
                    inCanvas.push_back({graphic, &object, canvas});
            }
        });
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

}  // namespace engine
