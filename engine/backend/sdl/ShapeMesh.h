#pragma once
// Triangle meshes for the shapes SDL has no call for, in SDL's own pixel space (top left, y down),
// ready for SDL_RenderGeometry.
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

Mesh FilledCircleMesh(glm::vec2 centre, float radius, SDL_Color color);
// A ring lying inside the circle's edge.
Mesh CircleOutlineMesh(glm::vec2 centre, float radius, float width, SDL_Color color);
// A quad of the given width centred on the segment; empty for a zero-length segment.
Mesh ThickLineMesh(glm::vec2 from, glm::vec2 to, float width, SDL_Color color);

}  // namespace engine::sdl
