#pragma once
// One frame's drawing as a flat list of primitives. Coordinates are screen pixels with the origin
// at the bottom left and y up (the same space as pointer positions). Items are drawn ordered by
// layer, then by order within the layer, then by z from far (large z) to near (small z), then in
// the order they were added.
//
// An item holds no storage of its own: its vertices, indices and characters lie in pools the list
// keeps for the whole frame (read them through Vertices, Indices and TextOf), but for a mesh's,
// which it shares with the mesh (see DrawMesh.h). Clearing keeps the pools' memory for the next
// frame.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Affine2D.h"
#include "engine/core/Color.h"
#include "engine/core/DrawMesh.h"

namespace engine {

enum class PrimitiveKind : uint8_t { FilledRect, OutlinedRect, Circle, Line, Polygon, Text, Image, Sparkles, Mesh };
enum class TextAlign : uint8_t { Left, Center, Right };

struct DrawVertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0};  // 0..1 across a textured polygon's image, (0, 0) at its lower left
};

// A piece of text's outline and drop shadow, drawn under it as part of the same item.
struct TextEffects {
    Color outlineColor = colors::Clear;
    float outlineWidth = 0;  // pixels; 0 draws no outline
    Color shadowColor = colors::Clear;
    glm::vec2 shadowOffset{0};  // pixels
    // The em size in pixels the text's picture is made at, stretched to the font size when drawn
    // (0: the font size), so that a text popping in keeps one picture.
    float pictureSize = 0;
};

// A ring of `count` star-shaped sparkles around a soft glow: the painter makes the geometry.
struct SparkleBurst {
    float reach = 0;      // pixels from the centre to the outer sparkles (the inner ones reach 0.65 of it)
    float size = 0;       // pixels across one sparkle
    float turn = 0;       // radians the ring has turned
    int count = 0;
};

struct DrawItem {
    PrimitiveKind kind = PrimitiveKind::FilledRect;
    // Text hangs from its anchor: the anchor is the top-left, top-centre or top-right corner of the
    // text's box for Left, Center and Right; wrapped lines are aligned the same way within the box.
    TextAlign align = TextAlign::Left;
    bool filled = true;   // circle
    bool clipped = false;  // only the part inside the clip rectangle (screen pixels) is drawn
    int layer = 0;
    int order = 0;
    float z = 0;
    Color color;
    glm::vec2 min{0};     // rect/image: lower-left corner; circle, sparkles: centre; line: start; text: anchor
    glm::vec2 max{0};     // rect/image: upper-right corner; line: end
    // Line width (centred on the line); outline width (inside the rect or circle); text wrap width
    // in pixels (0: lines break only at '\n').
    float width = 1;
    float radius = 0;     // circle radius; sparkles: the glow's radius
    float fontSize = 16;  // text em size in pixels (a line is a little taller)
    // In the list's pools: a polygon's vertices (a triangle fan, or the triangles its indices list),
    // its indices (three vertex numbers per triangle), a text's characters or an image's name (also
    // of a polygon, textured by its vertices' uv), a text's effects or a burst's sparkles.
    uint32_t firstVertex = 0, vertexCount = 0;
    uint32_t firstIndex = 0, indexCount = 0;
    uint32_t firstChar = 0, charCount = 0;
    int32_t extra = -1;
    glm::vec2 clipMin{0}, clipMax{0};
};

class DrawList {
public:
    void Clear();
    const std::vector<DrawItem>& Items() const { return items_; }
    // Items in drawing order.
    std::vector<const DrawItem*> Sorted() const;

    std::span<const DrawVertex> Vertices(const DrawItem& item) const {
        return {vertices_.data() + item.firstVertex, item.vertexCount};
    }
    // For a caller filling in a polygon it just added.
    std::span<DrawVertex> Vertices(const DrawItem& item) { return {vertices_.data() + item.firstVertex, item.vertexCount}; }
    // A polygon's indices, or a mesh's (numbering the points of its PlaceMesh).
    std::span<const int> Indices(const DrawItem& item) const;
    // A text's characters, or the name of an image or of a textured polygon's image.
    std::string_view TextOf(const DrawItem& item) const { return {chars_.data() + item.firstChar, item.charCount}; }
    // nullptr for a text without outline or shadow.
    const TextEffects* EffectsOf(const DrawItem& item) const;
    // nullptr but for Sparkles.
    const SparkleBurst* SparklesOf(const DrawItem& item) const;
    // nullptr but for Mesh.
    const DrawMesh* MeshOf(const DrawItem& item) const;
    // A mesh's points as drawn: each placed on the screen by its run's bone, in its run's colour,
    // in the mesh's order. `vertices` is emptied first.
    void PlaceMesh(const DrawItem& item, std::vector<DrawVertex>& vertices) const;

    DrawItem& FilledRect(glm::vec2 min, glm::vec2 max, Color color, int layer = 0, float z = 0);
    DrawItem& OutlinedRect(glm::vec2 min, glm::vec2 max, Color color, float width, int layer = 0, float z = 0);
    DrawItem& Circle(glm::vec2 centre, float radius, Color color, bool filled, int layer = 0, float z = 0);
    DrawItem& Line(glm::vec2 from, glm::vec2 to, Color color, float width, int layer = 0, float z = 0);
    // A triangle fan through the vertices.
    DrawItem& Polygon(std::span<const DrawVertex> vertices, int layer = 0, float z = 0);
    // The triangles the indices list (a fan when there are none), textured by the named image
    // when there is one.
    DrawItem& Polygon(std::span<const DrawVertex> vertices, std::span<const int> indices, std::string_view image,
                      int layer = 0, float z = 0);
    DrawItem& Polygon(std::initializer_list<DrawVertex> vertices, int layer = 0, float z = 0);
    // A polygon of `count` vertices for the caller to fill in place through Vertices (a fan when
    // there are no indices).
    DrawItem& NewPolygon(size_t count, std::span<const int> indices = {}, std::string_view image = {}, int layer = 0,
                         float z = 0);
    DrawItem& Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color,
                   TextAlign align = TextAlign::Left, int layer = 0, float z = 0);
    // Text with an outline and a shadow under it.
    DrawItem& Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color, TextAlign align,
                   const TextEffects& effects, int layer = 0, float z = 0);
    DrawItem& Image(std::string_view name, glm::vec2 min, glm::vec2 max, Color tint, int layer = 0, float z = 0);
    // Sparkles and glow around centre, all in one colour (the glow fainter).
    DrawItem& Sparkles(glm::vec2 centre, float glowRadius, const SparkleBurst& burst, Color color, int layer = 0,
                       float z = 0);
    // The mesh's triangles, each run of its points placed on the screen by bones[run.bone] and
    // coloured palette[run.color]; the list keeps the mesh alive for the frame. Nothing is drawn of
    // a mesh that names more bones or colours than are given.
    DrawItem& Mesh(DrawMeshPtr mesh, std::span<const Affine2D> bones, std::span<const Color> palette, int layer = 0,
                   float z = 0);
    // Clips every item from number `first` on (what a painter just added) to a screen rectangle.
    void ClipFrom(size_t first, glm::vec2 clipMin, glm::vec2 clipMax);

private:
    DrawItem& Add(PrimitiveKind kind, Color color, int layer, float z);
    void AddIndices(DrawItem& item, std::span<const int> indices);
    void AddChars(DrawItem& item, std::string_view text);

    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::string chars_;
    std::vector<TextEffects> effects_;
    std::vector<SparkleBurst> sparkles_;
    struct MeshPlacement {
        DrawMeshPtr mesh;
        uint32_t firstBone = 0, firstColor = 0;
    };
    std::vector<MeshPlacement> meshes_;
    std::vector<Affine2D> bones_;
    std::vector<Color> meshColors_;
};

}  // namespace engine
