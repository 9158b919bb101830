#include "Scripts/Common/UIEffect/UIShapeMask.h"

#include <cmath>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeOutline.h"

void UIShapeMask::ModifyMesh(engine::UiMesh& mesh) {
    engine::Graphic* graphic = this->graphic();
    if (!graphic) return;
    engine::Rect area = graphic->rectTransform().rect();
    mesh.Clear();
    if (area.Empty()) return;

    float top = area.yMax();
    auto* image = dynamic_cast<engine::Image*>(graphic);
    if (image && image->type() == engine::ImageType::Filled) top = area.yMin() + area.height * image->fillAmount();
    if (top <= area.yMin()) return;

    // The outlines are star-shaped around their centre, so a fan of triangles from it covers the
    // shape; each triangle is cut at the fill line on its own. A one-pixel fade smooths the edges.
    float scale = std::abs(graphic->transform().lossyScale().y);
    float feather = scale > 0 ? 1 / scale : 0;
    engine::Color32 color = engine::Color32::From(graphic->color());
    glm::vec2 centre = area.center();
    const std::vector<glm::vec2>& outline = engine::ShapeOutline(shape);
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = centre + outline[i] * area.size();
        glm::vec2 b = centre + outline[(i + 1) % outline.size()] * area.size();
        // Clockwise, as the toolkit's fills expect.
        std::vector<glm::vec2> piece = engine::shape::ClipConvex({centre, b, a}, {0, 1}, top);
        engine::shape::FillConvex(mesh, piece, color, area, feather);
    }
}
