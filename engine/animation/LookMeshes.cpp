/*
 * Flattens the shown layers into one mesh and keeps the result per shownBits value, found again by
 * a linear search.
 */
#include "engine/animation/LookMeshes.h"

#include <algorithm>

namespace engine {

DrawMeshPtr MakeLookMesh(std::span<const LookLayer* const> shown) {
    auto mesh = std::make_shared<DrawMesh>();
    for (const LookLayer* layer : shown)
        if (!layer->rim.empty()) mesh->AddRun(layer->rim, layer->triangles, static_cast<uint32_t>(layer->part), 0);
    uint32_t color = 1;
    for (const LookLayer* layer : shown)
        mesh->AddRun(layer->outline, layer->triangles, static_cast<uint32_t>(layer->part), color++);
    return mesh;
}

const DrawMeshPtr& LookMeshes::For(uint64_t shownBits, std::span<const LookLayer* const> shown) {
    auto made = std::find_if(made_.begin(), made_.end(), [&](const auto& entry) { return entry.first == shownBits; });
    if (made != made_.end()) return made->second;
    // The reference points into made_, and a later insertion may move the entries, so copy the
    // pointer to hold on to the mesh.
    return made_.emplace_back(shownBits, MakeLookMesh(shown)).second;
}

}  // namespace engine
