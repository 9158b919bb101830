/*
 * Converts float colour channels to bytes, clamping before rounding: 0.5 becomes 128 and 1.2
 * becomes 255 instead of wrapping.
 */
#include "engine/backend/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

SDL_Color ToSdlColor(Color color) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace engine::sdl
