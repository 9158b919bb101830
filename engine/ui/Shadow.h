#pragma once
// A drop shadow under a graphic: a copy of its shape in effectColor, moved by effectDistance
// (layout units) and drawn beneath it. With softness > 0 the copy is made of a few layers, each
// a little larger and fainter, so its edge fades out over about softness units. The default
// panels and buttons use it (a soft shadow under panels, a hard darker lip under buttons).
// After changing the settings, call SetVerticesDirty().
#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/MeshEffect.h"

namespace engine {

class Shadow final : public MeshEffect {
public:
    Color effectColor{0, 0, 0, 0.25f};
    glm::vec2 effectDistance{0, -4};
    float softness = 0;

    void ModifyMesh(UiMesh& mesh) override;
};

}  // namespace engine
