#pragma once
// Triangles in SDL's own pixel space (top left, y down) that go to SDL_RenderGeometry in one call,
// and the engine's colours as SDL takes them.
#include <vector>

#include <SDL.h>

#include "engine/core/Color.h"

namespace engine::sdl {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

SDL_Color ToSdlColor(Color color);

}  // namespace engine::sdl
