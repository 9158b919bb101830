#include "engine/backend/sdl/SurfaceFill.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/backend/sdl/PixelSpans.h"
#include "engine/backend/sdl/RowBlend.h"

namespace engine::sdl {
namespace {

// a * b / 255 for bytes a and b, rounded as the blending rounds.
uint32_t ByteProduct(uint32_t a, uint32_t b) { return row_blend::DivideLanesBy255(a * b); }

Uint32* Row(SDL_Surface* surface, int x, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch) + x;
}

bool SameColour(SDL_Color a, SDL_Color b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

// Holds a surface locked while it is written, when it needs that.
class Lock {
public:
    explicit Lock(SDL_Surface* surface) : surface_(SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0 ? surface : nullptr) {}
    ~Lock() {
        if (surface_) SDL_UnlockSurface(surface_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    SDL_Surface* surface_;
};

// The colour at the pixel centres of a triangle (not a line) with colours of its own at its
// corners: each channel is a plane over the triangle, stepped along a row in 16.16 fixed point.
// The surface holds 8 bits a channel.
class Shading {
public:
    Shading(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, const SDL_PixelFormat* format)
        : origin_(a.position.x, a.position.y),
          format_(*format),
          // A rim fading to clear (a feathered edge, a glow) keeps one colour and steps alpha alone.
          oneColour_(a.color.r == b.color.r && b.color.r == c.color.r && a.color.g == b.color.g &&
                     b.color.g == c.color.g && a.color.b == b.color.b && b.color.b == c.color.b),
          colour_(SDL_MapRGBA(format, a.color.r, a.color.g, a.color.b, 255)) {
        glm::vec2 ab = glm::vec2(b.position.x, b.position.y) - origin_, ac = glm::vec2(c.position.x, c.position.y) - origin_;
        float area = ab.x * ac.y - ac.x * ab.y;
        const Uint8 corners[4][3] = {{a.color.r, b.color.r, c.color.r}, {a.color.g, b.color.g, c.color.g},
                                     {a.color.b, b.color.b, c.color.b}, {a.color.a, b.color.a, c.color.a}};
        for (int i = 0; i < 4; ++i) {
            float at = corners[i][0], db = corners[i][1] - at, dc = corners[i][2] - at;
            planes_[i] = {at, (db * ac.y - dc * ab.y) / area, (dc * ab.x - db * ac.x) / area};
        }
    }

    void ShadeRow(Uint32* p, int y, int first, int end) const {
        int value[4], step[4];
        // One colour steps alpha alone.
        for (int i = oneColour_ ? 3 : 0; i < 4; ++i) {
            const Plane& plane = planes_[i];
            float start = plane.at + plane.dx * (static_cast<float>(first) + 0.5f - origin_.x) +
                          plane.dy * (static_cast<float>(y) + 0.5f - origin_.y);
            value[i] = static_cast<int>(start * 65536.0f) + 32768;  // rounded to the nearest level
            step[i] = static_cast<int>(plane.dx * 65536.0f);
        }
        if (oneColour_) return BlendRamp(p, end - first, colour_, value[3], step[3]);
        for (Uint32* last = p + (end - first); p != last; ++p) {
            uint32_t alpha = Level(value[3]);
            if (alpha > 0) {
                Uint32 colour = Level(value[0]) << format_.Rshift | Level(value[1]) << format_.Gshift |
                                Level(value[2]) << format_.Bshift | format_.Amask;
                *p = BlendPixel(*p, colour, alpha);
            }
            for (int i = 0; i < 4; ++i) value[i] += step[i];
        }
    }

private:
    struct Plane {
        float at, dx, dy;  // the value at the origin, and how it changes along x and y
    };
    static uint32_t Level(int fixed) { return static_cast<uint32_t>(std::clamp(fixed >> 16, 0, 255)); }

    glm::vec2 origin_;
    SDL_PixelFormat format_;  // a copy, so that writing pixels cannot change it for the compiler
    bool oneColour_;
    Uint32 colour_;  // with full alpha, when of one colour
    Plane planes_[4];
};

}  // namespace

void ClearSurface(SDL_Surface* surface, SDL_Color color) {
    Lock lock(surface);
    Uint32 colour = SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a);
    for (int y = 0; y < surface->h; ++y) std::fill_n(Row(surface, 0, y), surface->w, colour);
}

void FillSurfaceRects(SDL_Surface* surface, std::span<const SDL_Rect> rects, SDL_Color color) {
    if (color.a == 0) return;
    Lock lock(surface);
    Uint32 colour = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y) BlendRow(Row(surface, r.x, y), r.w, colour, color.a);
}

void BlendShadedTriangles(SDL_Surface* surface, const SDL_Rect& bounds, std::span<const SDL_Vertex> corners,
                          std::span<const int> triangles) {
    Lock lock(surface);
    const SDL_PixelFormat format = *surface->format;  // a copy, which writing pixels cannot change
    auto opaque = [&](SDL_Color c) {
        return Uint32{c.r} << format.Rshift | Uint32{c.g} << format.Gshift | Uint32{c.b} << format.Bshift | format.Amask;
    };
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const SDL_Vertex& a = corners[static_cast<size_t>(triangles[t])];
        const SDL_Vertex& b = corners[static_cast<size_t>(triangles[t + 1])];
        const SDL_Vertex& c = corners[static_cast<size_t>(triangles[t + 2])];
        glm::vec2 pa{a.position.x, a.position.y}, pb{b.position.x, b.position.y}, pc{c.position.x, c.position.y};
        glm::vec2 ab = pb - pa, ac = pc - pa;
        if (ab.x * ac.y - ac.x * ab.y == 0) continue;  // a line, which covers no pixel centre
        if (SameColour(a.color, b.color) && SameColour(b.color, c.color)) {
            if (a.color.a == 0) continue;
            Uint32 colour = opaque(a.color);
            ForEachTriangleRow(pa, pb, pc, bounds, [&](int y, int first, int end) {
                BlendRow(Row(surface, first, y), end - first, colour, a.color.a);
            });
            continue;
        }
        if (!TriangleReachesRows(pa, pb, pc, bounds)) continue;  // before its shading's planes are worked out
        Shading shading(a, b, c, &format);
        ForEachTriangleRow(pa, pb, pc, bounds,
                           [&](int y, int first, int end) { shading.ShadeRow(Row(surface, first, y), y, first, end); });
    }
}

void BlendPicture(SDL_Surface* surface, const SDL_Rect& bounds, SDL_Surface* picture, const SDL_Rect& target,
                  Uint8 alpha) {
    SDL_Rect visible;
    if (alpha == 0 || target.w <= 0 || target.h <= 0 || !SDL_IntersectRect(&target, &bounds, &visible)) return;
    Lock lockSurface(surface), lockPicture(picture);
    // Copied out of the formats, so that writing pixels cannot change them for the compiler.
    const SDL_PixelFormat from = *picture->format, to = *surface->format;
    bool sameOrder = from.Rshift == to.Rshift && from.Gshift == to.Gshift && from.Bshift == to.Bshift;
    // From the target's pixels to the picture's, in 16.16 fixed point, sampling at pixel centres:
    // the last sample falls inside the picture.
    int stepX = static_cast<int>((int64_t{picture->w} << 16) / target.w);
    int stepY = static_cast<int>((int64_t{picture->h} << 16) / target.h);
    int firstX = (visible.x - target.x) * stepX + stepX / 2;
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
        int pictureY = ((y - target.y) * stepY + stepY / 2) >> 16;
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(picture->pixels) + pictureY * picture->pitch);
        Uint32* p = Row(surface, visible.x, y);
        for (int x = firstX, n = 0; n < visible.w; ++n, ++p, x += stepX) {
            Uint32 s = source[x >> 16];
            uint32_t a = (s & from.Amask) >> from.Ashift;
            if (a == 0) continue;
            if (alpha != 255) a = ByteProduct(a, alpha);
            Uint32 colour = sameOrder ? (s & ~from.Amask) | to.Amask
                                      : ((s & from.Rmask) >> from.Rshift) << to.Rshift |
                                            ((s & from.Gmask) >> from.Gshift) << to.Gshift |
                                            ((s & from.Bmask) >> from.Bshift) << to.Bshift | to.Amask;
            *p = a == 255 ? colour : BlendPixel(*p, colour, a);
        }
    }
}

}  // namespace engine::sdl
