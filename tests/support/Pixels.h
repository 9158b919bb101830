#pragma once
// Reading back drawn frames: pixels of an RGBA32 surface, addressed in the engine's y-up pixels.
#include <SDL.h>

#include "engine/backend/sdl/SdlHandles.h"

namespace testing_support {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The pixel whose lower-left corner is (x, y), counted from the bottom left.
inline Rgba PixelAt(const SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + (surface->h - 1 - y) * surface->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

inline engine::sdl::SurfacePtr AsRgba32(SDL_Surface* surface) {
    return engine::sdl::SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

}  // namespace testing_support
