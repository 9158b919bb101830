/*
 * Turns an image's settings into triangles: a rounded outline of the rectangle is filled whole, as
 * a frame around a hole, or cut to the filled part. Paint asks the base class for the mesh, which
 * calls OnPopulateMesh only when a rebuild is due. Corner detail and edge fade depend on the pixel
 * scale, so a change of scale rebuilds them too.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ShapeOutline.h"

namespace engine {
namespace {

// Sides shrink together when they would overlap (a and b are the two sides along one axis).
void FitSides(float& a, float& b, float length) {
    // Sides of 30 and 10 in a length of 20 become 15 and 5, keeping their ratio. Requiring a total
    // above 0 keeps the division valid.
    float total = a + b;
    if (total > length && total > 0) {
        a *= length / total;
        b *= length / total;
    }
}

}  // namespace

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    Change(pixelsPerUnitMultiplier_, std::max(multiplier, kMinPixelsPerUnitMultiplier));
}

void Image::SetFillAmount(float amount) { Change(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::Paint(CanvasPaint& paint, const CanvasElementState& state) { EmitMesh(paint, state, mesh(), sprite_); }

void Image::OnPopulateMesh(UiMesh& mesh) {
    Rect area = rectTransform().rect();
    float scale = PixelScale();
    // Leaves the mesh empty, which EmitMesh skips, and keeps the scale above 0 for the division
    // below.
    if (area.Empty() || scale <= 0) return;
    int segments = shape::SegmentsFor(cornerRadius_ * scale);
    float feather = segments > 0 ? 1 / scale : 0;  // one pixel, in local units
    switch (type_) {
        case ImageType::Simple:
            shape::FillConvex(mesh, shape::RoundedRect(area, cornerRadius_, segments), Color32::From(color()), area,
                              feather);
            break;
        case ImageType::Sliced: PopulateSliced(mesh, area, segments, feather); break;
        case ImageType::Filled: PopulateFilled(mesh, area, segments, feather); break;
    }
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& area, int segments, float feather) {
    // A border of 20 with a multiplier of 0.5 gives sides of 40. The setter's lower limit keeps
    // this from dividing by 0.
    glm::vec4 sides = border_ / pixelsPerUnitMultiplier_;
    FitSides(sides.x, sides.z, area.width);
    FitSides(sides.y, sides.w, area.height);
    Rect hole{area.x + sides.x, area.y + sides.y, area.width - sides.x - sides.z, area.height - sides.y - sides.w};
    Color32 c = Color32::From(color());
    std::vector<glm::vec2> outer = shape::RoundedRect(area, cornerRadius_, segments);
    // With the centre filled the border makes no difference to the shape. An empty hole means the
    // sides have met, so the whole outline is filled.
    if (fillCenter_ || hole.Empty()) {
        shape::FillConvex(mesh, outer, c, area, feather);
        return;
    }
    shape::FillRing(mesh, outer, shape::RoundedRect(hole, cornerRadius_, segments), c, area, feather);
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& area, int segments, float feather) {
    if (fillAmount_ <= 0) return;
    Color32 c = Color32::From(color());
    std::vector<glm::vec2> outline = shape::RoundedRect(area, cornerRadius_, segments);
    float f = fillAmount_;
    switch (fillMethod_) {
        // ClipConvex keeps the points whose dot product with the normal is at most the limit. For
        // x from 0 to 100, a fill of 0.25 from the right has normal (-1, 0) and limit -75, which
        // keeps x >= 75. Origins other than 1 count as 0.
        case FillMethod::Horizontal:
            outline = fillOrigin_ == 1 ? shape::ClipConvex(outline, {-1, 0}, -(area.xMax() - f * area.width))
                                       : shape::ClipConvex(outline, {1, 0}, area.xMin() + f * area.width);
            shape::FillConvex(mesh, outline, c, area, feather);
            break;
        case FillMethod::Vertical:
            outline = fillOrigin_ == 1 ? shape::ClipConvex(outline, {0, -1}, -(area.yMax() - f * area.height))
                                       : shape::ClipConvex(outline, {0, 1}, area.yMin() + f * area.height);
            shape::FillConvex(mesh, outline, c, area, feather);
            break;
        case FillMethod::Radial360: {
            // Start angles by origin (bottom, right, top, left), counted counterclockwise from the
            // right, so a clockwise sweep is negative. Origin 2 with a fill of 0.25 starts at 90
            // and sweeps -90, covering the top right quarter.
            static constexpr float kOriginDegrees[] = {270, 0, 90, 180};
            float start = kOriginDegrees[std::clamp(fillOrigin_, 0, 3)];
            float sweep = 360 * f * (fillClockwise_ ? -1 : 1);
            shape::FillSector(mesh, outline, area.center(), start, sweep, c, area);
            break;
        }
    }
}

}  // namespace engine
