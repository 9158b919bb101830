#pragma once
// Draws the image on its object as one of the engine's shapes (a star, a triangle, a pentagon...)
// stretched over its rectangle, in the image's colour. A filled image shows the part of the shape
// below its fill amount, filling from the bottom up, so a star can fill as a rating star does.
#include "engine/render/Shapes.h"
#include "engine/ui/MeshEffect.h"

class UIShapeMask final : public engine::MeshEffect {
public:
    engine::LookShape shape = engine::LookShape::Star;

    void ModifyMesh(engine::UiMesh& mesh) override;
};
