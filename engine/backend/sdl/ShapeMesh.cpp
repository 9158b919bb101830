#include "engine/backend/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>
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

SDL_Vertex Vertex(glm::vec2 p, SDL_Color color) { return {{p.x, p.y}, color, {0, 0}}; }

}  // namespace

SDL_Color ToSdlColor(Color color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Mesh FilledCircleMesh(glm::vec2 centre, float radius, SDL_Color color) {
    Mesh mesh;
    if (radius <= 0) return mesh;
    int segments = SegmentsFor(radius);
    mesh.vertices.push_back(Vertex(centre, color));
    for (int i = 0; i < segments; ++i) mesh.vertices.push_back(Vertex(OnCircle(centre, radius, i, segments), color));
    for (int i = 0; i < segments; ++i) mesh.indices.insert(mesh.indices.end(), {0, 1 + i, 1 + (i + 1) % segments});
    return mesh;
}

Mesh CircleOutlineMesh(glm::vec2 centre, float radius, float width, SDL_Color color) {
    if (width >= radius) return FilledCircleMesh(centre, radius, color);
    Mesh mesh;
    if (radius <= 0 || width <= 0) return mesh;
    int segments = SegmentsFor(radius);
    for (int i = 0; i < segments; ++i) {
        mesh.vertices.push_back(Vertex(OnCircle(centre, radius, i, segments), color));
        mesh.vertices.push_back(Vertex(OnCircle(centre, radius - width, i, segments), color));
    }
    for (int i = 0; i < segments; ++i) {
        int outer = 2 * i, inner = outer + 1;
        int nextOuter = 2 * ((i + 1) % segments), nextInner = nextOuter + 1;
        mesh.indices.insert(mesh.indices.end(), {outer, nextOuter, inner, inner, nextOuter, nextInner});
    }
    return mesh;
}

Mesh ThickLineMesh(glm::vec2 from, glm::vec2 to, float width, SDL_Color color) {
    Mesh mesh;
    glm::vec2 along = to - from;
    float length = glm::length(along);
    if (length <= 0 || width <= 0) return mesh;
    glm::vec2 side = glm::vec2(-along.y, along.x) / length * (width / 2);
    mesh.vertices = {Vertex(from + side, color), Vertex(to + side, color), Vertex(to - side, color),
                     Vertex(from - side, color)};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

}  // namespace engine::sdl
