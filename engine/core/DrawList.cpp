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

DrawList& DrawList::operator=(const DrawList& other) {
    items_ = other.items_;  // element-wise: the items already here keep their storage
    return *this;
}

void DrawList::Clear() {
    items_.swap(spare_);
    items_.clear();
}

DrawItem& DrawList::AddReusing(DrawItem fresh) {
    size_t index = items_.size();
    if (index < spare_.size()) {
        DrawItem& old = spare_[index];
        fresh.text.swap(old.text);
        fresh.vertices.swap(old.vertices);
        fresh.indices.swap(old.indices);
        fresh.text.clear();
        fresh.vertices.clear();
        fresh.indices.clear();
    }
    return items_.emplace_back(std::move(fresh));
}

DrawItem& DrawList::Add(DrawItem item) { return items_.emplace_back(std::move(item)); }

DrawItem& DrawList::FilledRect(glm::vec2 min, glm::vec2 max, Color color, int layer, float z) {
    return AddReusing(
        {.kind = PrimitiveKind::FilledRect, .layer = layer, .z = z, .color = color, .min = min, .max = max});
}

DrawItem& DrawList::OutlinedRect(glm::vec2 min, glm::vec2 max, Color color, float width, int layer, float z) {
    return AddReusing({.kind = PrimitiveKind::OutlinedRect, .layer = layer, .z = z, .color = color, .min = min,
                       .max = max, .width = width});
}

DrawItem& DrawList::Circle(glm::vec2 centre, float radius, Color color, bool filled, int layer, float z) {
    return AddReusing({.kind = PrimitiveKind::Circle, .layer = layer, .z = z, .color = color, .min = centre,
                       .radius = radius, .filled = filled});
}

DrawItem& DrawList::Line(glm::vec2 from, glm::vec2 to, Color color, float width, int layer, float z) {
    return AddReusing({.kind = PrimitiveKind::Line, .layer = layer, .z = z, .color = color, .min = from, .max = to,
                       .width = width});
}

DrawItem& DrawList::Polygon(std::vector<DrawVertex> vertices, int layer, float z) {
    return Add({.kind = PrimitiveKind::Polygon, .layer = layer, .z = z, .vertices = std::move(vertices)});
}

DrawItem& DrawList::EmptyPolygon(int layer, float z) {
    return AddReusing({.kind = PrimitiveKind::Polygon, .layer = layer, .z = z});
}

DrawItem& DrawList::Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color, TextAlign align,
                         int layer, float z) {
    DrawItem& item = AddReusing({.kind = PrimitiveKind::Text, .layer = layer, .z = z, .color = color, .min = anchor,
                                 .width = 0, .fontSize = fontSize, .align = align});
    item.text.assign(text);
    return item;
}

DrawItem& DrawList::Image(std::string_view name, glm::vec2 min, glm::vec2 max, Color tint, int layer, float z) {
    DrawItem& item = AddReusing(
        {.kind = PrimitiveKind::Image, .layer = layer, .z = z, .color = tint, .min = min, .max = max});
    item.text.assign(name);
    return item;
}

void DrawList::ClipFrom(size_t first, glm::vec2 clipMin, glm::vec2 clipMax) {
    for (size_t i = first; i < items_.size(); ++i) {
        items_[i].clipped = true;
        items_[i].clipMin = clipMin;
        items_[i].clipMax = clipMax;
    }
}

}  // namespace engine
