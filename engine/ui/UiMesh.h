#pragma once
// The vertices an interface graphic is drawn with, in its own local space (relative to its pivot,
// the space of RectTransform::rect()): a position, a colour held as four bytes, and where the
// vertex lies on the graphic's image (0..1, lower left at 0). Mesh effects receive and change
// this list before it is drawn (see MeshEffect.h).
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    // Each channel clamped to 0..1, times 255, rounded to nearest with halves to even.
    static Color32 From(Color color) {
        auto channel = [](float v) {
            float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
            return static_cast<uint8_t>(std::nearbyint(clamped * 255.0f));
        };
        return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(const Color32&, const Color32&) = default;
};

struct UiVertex {
    glm::vec2 position{0};
    Color32 color;
    glm::vec2 uv{0};
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // three vertex numbers per triangle

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    int AddVertex(UiVertex vertex) {
        vertices.push_back(vertex);
        return static_cast<int>(vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
};

}  // namespace engine
