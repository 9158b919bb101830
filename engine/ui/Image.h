#pragma once
// A picture or a plain coloured shape in its layout rectangle.
//   - sprite: the name of an image the backend knows; it is stretched over the rectangle and
//     multiplied by the colour. Empty, or a name the backend has no image for: the plain colour.
//   - cornerRadius rounds the corners (in layout units); rounded edges are smoothed by a one-pixel
//     fade.
//   - Simple: the whole rectangle.
//   - Sliced: a frame whose sides are border (left, bottom, right, top, in layout units at a
//     pixelsPerUnitMultiplier of 1) divided by the multiplier, with the middle filled when
//     fillCenter is set. As the multiplier falls towards 0 the sides grow until they meet and
//     cover the rectangle; sides wider than the rectangle shrink together so they just meet. The
//     multiplier is kept at kMinPixelsPerUnitMultiplier or more, so a tween may run it to 0.
//   - Filled: the part fillAmount (kept within 0..1) of the shape, along fillMethod from
//     fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
//     1 right, 2 top, 3 left, turning clockwise unless fillClockwise is false.
// Every setter rebuilds the vertices when the value changes.
#include <string>

#include <glm/vec4.hpp>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static constexpr float kMinPixelsPerUnitMultiplier = 0.01f;

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string sprite) { Change(sprite_, std::move(sprite)); }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { Change(cornerRadius_, radius < 0 ? 0 : radius); }

    glm::vec4 border() const { return border_; }
    void SetBorder(glm::vec4 border) { Change(border_, border); }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Change(fillCenter_, fill); }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Change(fillOrigin_, origin); }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Change(fillClockwise_, clockwise); }

    void Paint(CanvasPaint& paint, const CanvasElementState& state) override;

protected:
    void OnPopulateMesh(UiMesh& mesh) override;

private:
    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetVerticesDirty();
    }
    void PopulateSliced(UiMesh& mesh, const Rect& area, int segments, float feather);
    void PopulateFilled(UiMesh& mesh, const Rect& area, int segments, float feather);

    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    float cornerRadius_ = 0;
    glm::vec4 border_{0};
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace engine
