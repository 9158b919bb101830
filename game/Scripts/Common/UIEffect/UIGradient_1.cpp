/*
 * Multiplies a gradient into a mesh's vertex colours: ModifyMesh projects the vertices onto the
 * gradient direction, and ColorAt turns each position into a colour.
 */
#include "Scripts/Common/UIEffect/UIGradient_1.h"

#include "Scripts/Common/UIEffect/UIGradientUtils_1.h"
#include "engine/tween/Lerp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

using engine::Lerp;

engine::Color UIGradient_1::ColorAt(float t) const {
    if (t < 0) return m_color1;
    // Doubling t stretches this half to the full blend range: t = 0.25 mixes m_color1 and
    // m_colorMid evenly.
    if (t < 0.5f) return Lerp(m_color1, m_colorMid, 2 * t);
    if (t <= 1) return Lerp(m_colorMid, m_color2, 2 * (t - 0.5f));
    return m_color2;
}

void UIGradient_1::ModifyMesh(engine::UiMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    engine::Graphic* target = graphic();
    if (!target) return;
    engine::Rect area = target->rectTransform().rect();
    // A flat element has no gradient positions; it keeps its colours.
    if (area.Empty()) return;

    glm::vec2 dir = UIGradientUtils_1::RotationDir(m_angle);
    if (!m_ignoreRatio) dir = UIGradientUtils_1::CompensateAspectRatio(area, dir);
    for (engine::UiVertex& vertex : mesh.vertices) {
        float u = (vertex.position.x - area.xMin()) / area.width - 0.5f;
        float v = (vertex.position.y - area.yMin()) / area.height - 0.5f;
        // dir.y goes with u and dir.x with v, so at angle 0 the bottom edge gets 0.5 - 0.5 = 0.
        // Uncorrected, a corner at 45 degrees reaches about 1.21, where ColorAt holds the end
        // colour.
        vertex.color = engine::Color32::From(vertex.color.ToColor() * ColorAt(0.5f + dir.y * u + dir.x * v));
    }
}

void UIGradient_1::SetVerticesDirty(engine::Color color1, engine::Color colorMid, engine::Color color2) {
    m_color1 = color1;
    m_colorMid = colorMid;
    m_color2 = color2;
    SetVerticesDirty();
}
