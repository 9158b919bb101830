#include "engine/core/DrawList.h"

#include <algorithm>

namespace engine {

std::vector<const DrawItem*> DrawList::Sorted() const {
    std::vector<const DrawItem*> order;
    order.reserve(items_.size());
    for (const auto& item : items_) order.push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->order != b->order) return a->order < b->order;
        return a->z > b->z;
    });
    return order;
}

DrawItem& DrawList::Add(DrawItem item) { return items_.emplace_back(std::move(item)); }

DrawItem& DrawList::FilledRect(glm::vec2 min, glm::vec2 max, Color color, int layer, float z) {
    return Add({.kind = PrimitiveKind::FilledRect, .layer = layer, .z = z, .color = color, .min = min, .max = max});
}

DrawItem& DrawList::OutlinedRect(glm::vec2 min, glm::vec2 max, Color color, float width, int layer, float z) {
    return Add({.kind = PrimitiveKind::OutlinedRect, .layer = layer, .z = z, .color = color, .min = min, .max = max,
                .width = width});
}

DrawItem& DrawList::Circle(glm::vec2 centre, float radius, Color color, bool filled, int layer, float z) {
    return Add({.kind = PrimitiveKind::Circle, .layer = layer, .z = z, .color = color, .min = centre, .radius = radius,
                .filled = filled});
}

DrawItem& DrawList::Line(glm::vec2 from, glm::vec2 to, Color color, float width, int layer, float z) {
    return Add({.kind = PrimitiveKind::Line, .layer = layer, .z = z, .color = color, .min = from, .max = to,
                .width = width});
}

DrawItem& DrawList::Polygon(std::vector<DrawVertex> vertices, int layer, float z) {
    return Add({.kind = PrimitiveKind::Polygon, .layer = layer, .z = z, .vertices = std::move(vertices)});
}

DrawItem& DrawList::Text(std::string text, glm::vec2 anchor, float fontSize, Color color, TextAlign align, int layer,
                         float z) {
    return Add({.kind = PrimitiveKind::Text, .layer = layer, .z = z, .color = color, .min = anchor, .width = 0,
                .fontSize = fontSize, .align = align, .text = std::move(text)});
}

DrawItem& DrawList::Image(std::string name, glm::vec2 min, glm::vec2 max, Color tint, int layer, float z) {
    return Add({.kind = PrimitiveKind::Image, .layer = layer, .z = z, .color = tint, .min = min, .max = max,
                .text = std::move(name)});
}

void DrawList::ClipFrom(size_t first, glm::vec2 clipMin, glm::vec2 clipMax) {
    for (size_t i = first; i < items_.size(); ++i) {
        items_[i].clipped = true;
        items_[i].clipMin = clipMin;
        items_[i].clipMax = clipMax;
    }
}

}  // namespace engine
