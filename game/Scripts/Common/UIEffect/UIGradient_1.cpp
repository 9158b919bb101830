#include "Scripts/Common/UIEffect/UIGradient_1.h"

#include <cmath>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

engine::Color Lerp(engine::Color from, engine::Color to, float k) {
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

}  // namespace

engine::Color UIGradient_1::ColorAt(float t) const {
    if (t < 0) return m_color1;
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

    float angle = m_angle * kDegreesToRadians;
    float s = std::sin(angle);
    float c = std::cos(angle);
    if (!m_ignoreRatio) c *= area.height / area.width;
    for (engine::UiVertex& vertex : mesh.vertices) {
        float u = (vertex.position.x - area.xMin()) / area.width - 0.5f;
        float v = (vertex.position.y - area.yMin()) / area.height - 0.5f;
        engine::Color gradient = ColorAt(0.5f + s * u + c * v);
        engine::Color own = vertex.color.ToColor();
        vertex.color = engine::Color32::From(
            {own.r * gradient.r, own.g * gradient.g, own.b * gradient.b, own.a * gradient.a});
    }
}

void UIGradient_1::SetVerticesDirty(engine::Color color1, engine::Color colorMid, engine::Color color2) {
    m_color1 = color1;
    m_colorMid = colorMid;
    m_color2 = color2;
    SetVerticesDirty();
}
