/*
 * Replaces the mesh with enlarged, shifted and recoloured copies of its shape followed by the
 * untouched original, whose triangles come last in the index list and so cover the shadow.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kSoftLayers = 6;

}  // namespace

void Shadow::ModifyMesh(UiMesh& mesh) {
    if (mesh.vertices.empty()) return;
    Graphic* target = graphic();
    if (!target) return;
    Rect area = target->rectTransform().rect();
    glm::vec2 centre = area.center();
    int layers = softness > 0 ? kSoftLayers : 1;
    UiMesh shaded;
    for (int layer = 0; layer < layers; ++layer) {
        // Layers grow outwards by up to softness; their alphas add up to about effectColor's.
        float grow = softness * static_cast<float>(layer + 1) / static_cast<float>(layers);
        // For a width of 100 and softness 6, the first of six layers grows by 1 (factor 1.02) and
        // the last by 6 (1.12). A side without extent keeps factor 1 instead of dividing by zero.
        glm::vec2 stretch{area.width > 0 ? (area.width + 2 * grow) / area.width : 1,
                          area.height > 0 ? (area.height + 2 * grow) / area.height : 1};
        int base = static_cast<int>(shaded.vertices.size());
        for (const UiVertex& v : mesh.vertices) {
            Color c = effectColor;
            // The vertex's own alpha counts too, so faded parts of the graphic cast a fainter
            // shadow.
            c.a *= (v.color.a / 255.0f) / static_cast<float>(layers);
            shaded.AddVertex({centre + (v.position - centre) * stretch + effectDistance, Color32::From(c), v.uv});
        }
        for (int index : mesh.indices) shaded.indices.push_back(base + index);
    }
    int base = static_cast<int>(shaded.vertices.size());
    shaded.vertices.insert(shaded.vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
    for (int index : mesh.indices) shaded.indices.push_back(base + index);
    mesh = std::move(shaded);
}

}  // namespace engine
