/*
 * Builds a graphic's vertices on demand and copies them, placed, coloured and clipped, into the
 * canvas's draw list. Setters only mark the mesh dirty; mesh() does the rebuild when next asked,
 * and EmitMesh applies what changes without a rebuild: transform, tint and group alpha. Enabled
 * graphics also sit in one shared list, each remembering its own index.
 */
#include "engine/ui/Graphic.h"

#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MeshEffect.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<Graphic*>& EnabledGraphics() {
    static std::vector<Graphic*> enabled;
    return enabled;
}

}  // namespace

void Graphic::OnEnable() {
    SetVerticesDirty();
    indexInEnabled_ = EnabledGraphics().size();
    EnabledGraphics().push_back(this);
}

void Graphic::OnDisable() {
    SetVerticesDirty();
    std::vector<Graphic*>& enabled = EnabledGraphics();
    // Removal without shifting: the last graphic takes the freed place and learns its new index,
    // which is why the list has no order. When this graphic is itself the last, these lines only
    // rewrite its own entry, so kNotEnabled has to be stored after them.
    enabled[indexInEnabled_] = enabled.back();
    enabled[indexInEnabled_]->indexInEnabled_ = indexInEnabled_;
    enabled.pop_back();
    indexInEnabled_ = kNotEnabled;
}

// A component that ends while enabled is disabled first; this is for one that never ends so
// (a scene torn down at once).
Graphic::~Graphic() {
    if (indexInEnabled_ != kNotEnabled) OnDisable();
}

const std::vector<Graphic*>& Graphic::Enabled() { return EnabledGraphics(); }

void Graphic::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

RectTransform& Graphic::rectTransform() const {
    if (!rect_) rect_ = gameObject().GetComponent<RectTransform>();
    return *rect_;
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

float Graphic::PixelScale() const { return std::abs(transform().lossyScale().y); }

const UiMesh& Graphic::mesh() {
    Rect rect = rectTransform().rect();
    float scale = PixelScale();
    // Rectangle and scale are compared here because nothing marks the mesh dirty when the layout
    // or a parent's scale changes.
    if (dirty_ || rect != meshRect_ || scale != meshScale_) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        for (MeshEffect* effect : gameObject().GetComponents<MeshEffect>())
            if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh_);
        // Cleared after the effects have run, so a SetVerticesDirty call made while building does
        // not cause another build.
        dirty_ = false;
        meshRect_ = rect;
        meshScale_ = scale;
    }
    return mesh_;
}

bool Graphic::Raycast(glm::vec2 screenPoint) const { return rectTransform().ContainsScreenPoint(screenPoint); }

void Graphic::EmitMesh(CanvasPaint& paint, const CanvasElementState& state, const UiMesh& mesh,
                       const std::string& image) const {
    // Tint and group alpha multiply every vertex colour: a vertex alpha of 1 with tint alpha 0.5
    // and group alpha 0.5 is drawn at 0.25.
    Color multiply = tint_ * Color{1, 1, 1, state.alpha};
    if (mesh.indices.empty() || multiply.a <= 0 || (state.clip && state.clip->Empty())) return;
    glm::mat4 toWorld = transform().localToWorldMatrix();
    DrawItem& item = paint.list.NewPolygon(mesh.vertices.size(), mesh.indices, image, paint.layer);
    std::span<DrawVertex> vertices = paint.list.Vertices(item);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const UiVertex& v = mesh.vertices[i];
        vertices[i] = {glm::vec2(toWorld * glm::vec4(v.position, 0, 1)), v.color.ToColor() * multiply, v.uv};
    }
    if (state.clip) paint.list.ClipFrom(paint.list.Items().size() - 1, state.clip->min(), state.clip->max());
}

}  // namespace engine
