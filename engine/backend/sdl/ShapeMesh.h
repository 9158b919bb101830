#pragma once
// Triangles for the shapes SDL has no call for, in SDL's own pixel space (top left, y down),
// added to a mesh that goes to SDL_RenderGeometry in one call.
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine::sdl {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_Color ToSdlColor(Color color);

void AddFilledCircle(Mesh& mesh, glm::vec2 centre, float radius, SDL_Color color);
// A ring lying inside the circle's edge.
void AddCircleOutline(Mesh& mesh, glm::vec2 centre, float radius, float width, SDL_Color color);
// A quad of the given width centred on the segment; nothing for a zero-length segment.
void AddThickLine(Mesh& mesh, glm::vec2 from, glm::vec2 to, float width, SDL_Color color);
// An axis-aligned rectangle between two corners.
void AddQuad(Mesh& mesh, glm::vec2 topLeft, glm::vec2 bottomRight, SDL_Color color);
// A unit outline (y up, around the origin) scaled by size about centre, filled as a fan.
void AddFan(Mesh& mesh, glm::vec2 centre, const std::vector<glm::vec2>& outline, float size, SDL_Color color);

}  // namespace engine::sdl
