#pragma once
// One frame's drawing as a flat list of primitives. Coordinates are screen pixels with the origin
// at the bottom left and y up (the same space as pointer positions). Items are drawn ordered by
// layer, then by order within the layer, then by z from far (large z) to near (small z), then in
// the order they were added.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

enum class PrimitiveKind { FilledRect, OutlinedRect, Circle, Line, Polygon, Text, Image };
enum class TextAlign { Left, Center, Right };

struct DrawVertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0};  // 0..1 across a textured polygon's image, (0, 0) at its lower left
};

struct DrawItem {
    PrimitiveKind kind = PrimitiveKind::FilledRect;
    int layer = 0;
    int order = 0;
    float z = 0;
    Color color;
    glm::vec2 min{0};         // rect/image: lower-left corner; circle: centre; line: start; text: anchor
    glm::vec2 max{0};         // rect/image: upper-right corner; line: end
    // Line width (centred on the line); outline width (inside the rect or circle); text wrap width
    // in pixels (0: lines break only at '\n').
    float width = 1;
    float radius = 0;         // circle radius
    bool filled = true;       // circle
    float fontSize = 16;      // text em size in pixels (a line is a little taller)
    // Text hangs from its anchor: the anchor is the top-left, top-centre or top-right corner of the
    // text's box for Left, Center and Right; wrapped lines are aligned the same way within the box.
    TextAlign align = TextAlign::Left;
    std::string text;         // text; image name (also of a polygon, textured by its vertices' uv)
    std::vector<DrawVertex> vertices;  // polygon: a triangle fan, or the triangles listed in indices
    std::vector<int> indices;          // polygon: three vertex numbers per triangle
    // Only the part inside the clip rectangle (screen pixels) is drawn.
    bool clipped = false;
    glm::vec2 clipMin{0}, clipMax{0};
};

class DrawList {
public:
    DrawList() = default;
    // A copy holds the items only, not the storage kept for reuse.
    DrawList(const DrawList& other) : items_(other.items_) {}
    DrawList& operator=(const DrawList& other);
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    // The items' text and vertex storage is kept for the next frame's items.
    void Clear();
    const std::vector<DrawItem>& Items() const { return items_; }
    // Items in drawing order.
    std::vector<const DrawItem*> Sorted() const;

    DrawItem& Add(DrawItem item);
    DrawItem& FilledRect(glm::vec2 min, glm::vec2 max, Color color, int layer = 0, float z = 0);
    DrawItem& OutlinedRect(glm::vec2 min, glm::vec2 max, Color color, float width, int layer = 0, float z = 0);
    DrawItem& Circle(glm::vec2 centre, float radius, Color color, bool filled, int layer = 0, float z = 0);
    DrawItem& Line(glm::vec2 from, glm::vec2 to, Color color, float width, int layer = 0, float z = 0);
    DrawItem& Polygon(std::vector<DrawVertex> vertices, int layer = 0, float z = 0);
    // A polygon with no vertices yet, for the caller to fill in place.
    DrawItem& EmptyPolygon(int layer = 0, float z = 0);
    DrawItem& Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color,
                   TextAlign align = TextAlign::Left, int layer = 0, float z = 0);
    DrawItem& Image(std::string_view name, glm::vec2 min, glm::vec2 max, Color tint, int layer = 0, float z = 0);
    // Clips every item from number `first` on (what a painter just added) to a screen rectangle.
    void ClipFrom(size_t first, glm::vec2 clipMin, glm::vec2 clipMax);

private:
    // The next item, set to `fresh` but keeping the storage of the item at its place last frame.
    DrawItem& AddReusing(DrawItem fresh);

    std::vector<DrawItem> items_;
    std::vector<DrawItem> spare_;  // last frame's items, their storage taken over one by one
};

}  // namespace engine
