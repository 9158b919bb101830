#pragma once
// Something an interface object draws: the base of Image and Text. A graphic builds its vertices
// (UiMesh.h) in its own local space from its layout rectangle and settings, hands them to the
// mesh effects on its object, and keeps them until something changes: its settings (through their
// setters), its rectangle, its pixel scale, or a call to SetVerticesDirty(). Its canvas draws it
// every frame through the object's placement, so moving or scaling the transform needs no rebuild.
// Colours: color is the graphic's own; tint multiplies it for a control's state (pressed,
// disabled) without touching it; the alpha of the canvas groups above multiplies both.
// A raycast target is hit by pointers inside its rectangle, whatever its alpha.
// Adding a graphic adds a RectTransform to its object when there is none.
#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/CanvasElement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class RectTransform;

class Graphic : public Component, public CanvasElement {
public:
    bool raycastTarget = true;

    ~Graphic() override;
    // The graphics between their OnEnable and OnDisable, of any scene, in no order: every one that
    // isActiveAndEnabled is among them.
    static const std::vector<Graphic*>& Enabled();

    Color color() const { return color_; }
    void SetColor(Color color);
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }

    RectTransform& rectTransform() const;

    // The next draw rebuilds the vertices.
    void SetVerticesDirty() { dirty_ = true; }
    // The vertices as they will be drawn (built now when needed).
    const UiMesh& mesh();

    // Whether a screen point falls on the graphic as drawn.
    virtual bool Raycast(glm::vec2 screenPoint) const;

protected:
    void Awake() override;
    // Final, so that no kind of graphic can leave the list of enabled ones.
    void OnEnable() final;
    void OnDisable() final;

    // Fills the empty mesh from the rectangle and settings.
    virtual void OnPopulateMesh(UiMesh& mesh) = 0;
    // Screen pixels per local unit along y (the canvas's scale times the objects' own scales).
    float PixelScale() const;
    // Adds mesh to the draw list through the object's placement, image textured when named.
    void EmitMesh(CanvasPaint& paint, const CanvasElementState& state, const UiMesh& mesh,
                  const std::string& image) const;

private:
    Color color_ = colors::White;
    Color tint_ = colors::White;
    mutable Handle<RectTransform> rect_;
    UiMesh mesh_;
    bool dirty_ = true;
    Rect meshRect_;
    float meshScale_ = 0;
    static constexpr size_t kNotEnabled = static_cast<size_t>(-1);
    size_t indexInEnabled_ = kNotEnabled;
};

}  // namespace engine
