#pragma once
// Shapes written straight into the pixels of a surface that a software renderer
// draws on: rectangles of one colour, triangles shaded between their corners, and pictures. SDL's own fills stream every row past the cache and blend at several nanoseconds a
// pixel, its triangles go through a scratch surface each, and it blends a picture of another
// channel order, or a faded one, pixel by pixel through a general path; these rows cost a
// fraction of that. A translucent colour blends as SDL's blend mode does,
// every channel alike (alpha too): result = colour * a + pixel * (1 - a).
#include <span>

#include <SDL.h>

namespace engine::sdl {

// The surface holds 32 bits a pixel. Every pixel set to the colour, alpha and all.
void ClearSurface(SDL_Surface* surface, SDL_Color color);

// The rectangles lie within the surface.
void FillSurfaceRects(SDL_Surface* surface, std::span<const SDL_Rect> rects, SDL_Color color);

// Triangles whose corners have colours of their own (positions in the surface's pixels), three
// numbers of corners each, one after the other; each pixel in the colour at its centre, blended
// likewise; only what lies within the bounds, which lie within the surface. A triangle covers the
// pixels PixelSpans would.
void BlendShadedTriangles(SDL_Surface* surface, const SDL_Rect& bounds, std::span<const SDL_Vertex> corners,
                          std::span<const int> triangles);

// A picture with alpha of its own (8 bits a channel) stretched over the target rectangle, each
// pixel taken from the picture's nearest one as SDL stretches, faded by alpha and blended into
// the surface; only what lies within the bounds, which lie within the surface.
void BlendPicture(SDL_Surface* surface, const SDL_Rect& bounds, SDL_Surface* picture, const SDL_Rect& target,
                  Uint8 alpha);

}  // namespace engine::sdl
