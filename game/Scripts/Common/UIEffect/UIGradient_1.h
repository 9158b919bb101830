#pragma once
// Tints the interface element on its object with a three-colour gradient at any angle: m_color1 at
// gradient position 0, m_colorMid at 0.5, m_color2 at 1, multiplied into each vertex's colour. At
// angle 0 it runs from the bottom edge to the top edge, at 90 from the left edge to the right.
// The colours land on the vertices, so the middle colour shows only where the element has
// vertices between its edges (rounded shapes do; a plain quad blends its two ends).
// Enabling or disabling it rebuilds the element at once (as every mesh effect does).
#include "engine/core/Color.h"
#include "engine/ui/MeshEffect.h"

class UIGradient_1 : public engine::MeshEffect {
public:
    engine::Color m_color1 = engine::colors::White;
    engine::Color m_color2 = engine::colors::White;
    engine::Color m_colorMid = engine::colors::White;
    float m_angle = 0;  // degrees, -180 to 180
    // False: the direction is corrected for the element's aspect ratio.
    bool m_ignoreRatio = true;

    void ModifyMesh(engine::UiMesh& mesh) override;
    // Start, middle and end colour, shown at once.
    void SetVerticesDirty(engine::Color color1, engine::Color colorMid, engine::Color color2);
    using engine::MeshEffect::SetVerticesDirty;

private:
    // The gradient's colour at gradient position t (its end colours beyond its ends).
    engine::Color ColorAt(float t) const;
};
