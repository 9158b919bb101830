// Mesh items: the mesh's points placed on the screen by the item's bones, then painted as a
// polygon's triangles are, so a mesh shows exactly as the polygon of its placed points would.
#include "engine/backend/sdl/DrawListPainter.h"

namespace engine::sdl {

void DrawListPainter::PaintMesh(const DrawList& list, const DrawItem& item) {
    list.PlaceMesh(item, meshVertices_);
    PaintTriangles(meshVertices_, list.Indices(item), nullptr);
}

}  // namespace engine::sdl
