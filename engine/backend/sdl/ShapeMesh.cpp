#include "engine/backend/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine::sdl {
namespace {

// Enough segments that the edge never shows corners: about one every 3 pixels of circumference.
int SegmentsFor(float radius) {
    int segments = static_cast<int>(std::ceil(2 * std::numbers::pi_v<float> * radius / 3));
    return std::clamp(segments, 16, 256);
}

glm::vec2 OnCircle(glm::vec2 centre, float radius, int segment, int segments) {
    float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(segment) / static_cast<float>(segments);
    return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

void Push(Mesh& mesh, glm::vec2 p, SDL_Color color) { mesh.vertices.push_back({{p.x, p.y}, color, {0, 0}}); }

// Triangles by vertex number from base.
void Triangles(Mesh& mesh, int base, std::initializer_list<int> numbers) {
    for (int n : numbers) mesh.indices.push_back(base + n);
}

}  // namespace

SDL_Color ToSdlColor(Color color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

void AddFilledCircle(Mesh& mesh, glm::vec2 centre, float radius, SDL_Color color) {
    if (radius <= 0) return;
    int segments = SegmentsFor(radius);
    int base = static_cast<int>(mesh.vertices.size());
    Push(mesh, centre, color);
    for (int i = 0; i < segments; ++i) Push(mesh, OnCircle(centre, radius, i, segments), color);
    for (int i = 0; i < segments; ++i) Triangles(mesh, base, {0, 1 + i, 1 + (i + 1) % segments});
}

void AddCircleOutline(Mesh& mesh, glm::vec2 centre, float radius, float width, SDL_Color color) {
    if (width >= radius) return AddFilledCircle(mesh, centre, radius, color);
    if (radius <= 0 || width <= 0) return;
    int segments = SegmentsFor(radius);
    int base = static_cast<int>(mesh.vertices.size());
    for (int i = 0; i < segments; ++i) {
        Push(mesh, OnCircle(centre, radius, i, segments), color);
        Push(mesh, OnCircle(centre, radius - width, i, segments), color);
    }
    for (int i = 0; i < segments; ++i) {
        int outer = 2 * i, inner = outer + 1;
        int nextOuter = 2 * ((i + 1) % segments), nextInner = nextOuter + 1;
        Triangles(mesh, base, {outer, nextOuter, inner, inner, nextOuter, nextInner});
    }
}

void AddThickLine(Mesh& mesh, glm::vec2 from, glm::vec2 to, float width, SDL_Color color) {
    glm::vec2 along = to - from;
    float length = glm::length(along);
    if (length <= 0 || width <= 0) return;
    glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    int base = static_cast<int>(mesh.vertices.size());
    for (glm::vec2 p : {from + side, to + side, to - side, from - side}) Push(mesh, p, color);
    Triangles(mesh, base, {0, 1, 2, 0, 2, 3});
}

void AddQuad(Mesh& mesh, glm::vec2 topLeft, glm::vec2 bottomRight, SDL_Color color) {
    int base = static_cast<int>(mesh.vertices.size());
    for (glm::vec2 p : {topLeft, glm::vec2(bottomRight.x, topLeft.y), bottomRight, glm::vec2(topLeft.x, bottomRight.y)})
        Push(mesh, p, color);
    Triangles(mesh, base, {0, 1, 2, 0, 2, 3});
}

// The fan's triangles do not start at its centre (see the painter's polygons).
void AddFan(Mesh& mesh, glm::vec2 centre, const std::vector<glm::vec2>& outline, float size, SDL_Color color) {
    if (outline.empty()) return;
    int base = static_cast<int>(mesh.vertices.size());
    Push(mesh, centre, color);
    for (glm::vec2 p : outline) Push(mesh, centre + glm::vec2(p.x, -p.y) * size, color);
    Push(mesh, centre + glm::vec2(outline[0].x, -outline[0].y) * size, color);
    int count = static_cast<int>(outline.size()) + 2;
    for (int i = 1; i + 1 < count; ++i) Triangles(mesh, base, {i, i + 1, 0});
}

}  // namespace engine::sdl
