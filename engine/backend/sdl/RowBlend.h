#pragma once
// Translucent colour blended into rows of 32-bit pixels, every byte alike (alpha too), as SDL's
// blend mode does: result = colour * alpha / 255 + pixel * (255 - alpha) / 255, each product
// rounded as SDL's blending rounds. The rows are what a crowded frame spends its time on, so they
// go several pixels at a time.
#include <cstdint>

#include <SDL.h>

namespace engine::sdl {

namespace row_blend {
constexpr uint32_t kEvenBytes = 0x00FF00FF;

// x / 255 in each of the two 16-bit lanes of x, each a product of two bytes.
inline uint32_t DivideLanesBy255(uint32_t x) { return ((x + 0x00010001 + ((x >> 8) & kEvenBytes)) >> 8) & kEvenBytes; }

// Each byte of pixel scaled by keep / 255, two bytes at a time.
inline uint32_t Scale(uint32_t pixel, uint32_t keep) {
    return DivideLanesBy255((pixel & kEvenBytes) * keep) | DivideLanesBy255(((pixel >> 8) & kEvenBytes) * keep) << 8;
}
}  // namespace row_blend

// One pixel.
inline Uint32 BlendPixel(Uint32 pixel, Uint32 colour, uint32_t alpha) {
    return row_blend::Scale(pixel, 255 - alpha) + row_blend::Scale(colour, alpha);
}

// n pixels from row in one colour at one alpha (255: the colour itself, 0: nothing).
void BlendRow(Uint32* row, int n, Uint32 colour, uint32_t alpha);

// n pixels in one colour whose alpha steps along the row: pixel i's alpha is
// (alpha + i * step) >> 16, held within 0..255 (16.16 fixed point).
void BlendRamp(Uint32* row, int n, Uint32 colour, int64_t alpha, int64_t step);

}  // namespace engine::sdl
