#pragma once
// The part of a draw list's painting that needs no SDL renderer, with scratch of its own, so that
// several of these can paint one frame at once (each within its own band of rows). Shapes of one
// colour become spans of pixels (see PixelSpans), handed to the target surface's pixels or, with
// no target, to the given fill; with a target, shaded triangles are written into its pixels too.
// Points are the list's y-up pixels, flipped here to SDL's y-down.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/PixelSpans.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

// Whether triangles by index (a fan when there are none) can be drawn: a list with a bad index
// draws nothing.
bool ValidTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices);

// A y-up rectangle between two corners as SDL's. Edges snap to whole pixels, so rects that share an
// edge (an outline's bands, tiles) meet with neither a gap nor an overlap.
SDL_FRect FlipRect(glm::vec2 min, glm::vec2 max, float screenHeight);

// A rectangle cut to whole pixels, as SDL places a copy.
inline SDL_Rect WholePixels(const SDL_FRect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}

// On a cache line of its own: the painters of several threads lie side by side, and each writes its
// scratch vectors' ends all the time.
class alignas(64) ShapePainter {
public:
    using RectFill = std::function<void(std::span<const SDL_Rect> rects, SDL_Color color)>;

    ShapePainter(SDL_Surface* target, RectFill fillWithoutTarget = {});

    // Only pixels within the bounds are painted (the screen, or a clip, or a band within them).
    void SetBounds(const SDL_Rect& bounds);
    void SetScreenHeight(float height) { screenHeight_ = height; }

    // Rectangles, outlines, circles, lines and bursts.
    void PaintShape(const DrawList& list, const DrawItem& item);
    void FillRect(glm::vec2 min, glm::vec2 max, SDL_Color color);
    // Valid triangles (see ValidTriangles) of one colour, or shaded ones into the target; false for
    // shaded ones with no target, which are left to the caller.
    bool PaintUntextured(std::span<const DrawVertex> vertices, std::span<const int> indices);
    // A mesh item's points as placed, kept until the next call.
    std::span<const DrawVertex> PlaceMesh(const DrawList& list, const DrawItem& item);

    // Rows top..bottom-1 hold every pixel the item can cover (a little more, never less), for any
    // item but a text, a polygon and a mesh; every row for an item with no sensible place.
    void RowsOf(const DrawList& list, const DrawItem& item, int& top, int& bottom);

    // Untextured triangles made ready once for painting in several bands: their points as SDL
    // takes them, kept by this painter until ClearKept, and the rows they can cover (none for
    // triangles that cannot be drawn).
    struct KeptTriangles {
        bool oneColour = false;
        uint32_t first = 0, count = 0;
    };
    KeptTriangles KeepTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, int& top,
                                int& bottom);
    std::span<const SDL_Vertex> Kept(const KeptTriangles& kept) const;
    void ClearKept() { kept_.clear(); }
    // Triangles kept by this painter or another, painted within this one's bounds.
    void PaintKept(std::span<const SDL_Vertex> points, std::span<const int> indices, bool oneColour);

private:
    void FillShapes(SDL_Color color);
    void AddRect(glm::vec2 min, glm::vec2 max);
    void FillOutlinedRect(glm::vec2 min, glm::vec2 max, SDL_Color color, float width);
    void FillLine(const DrawItem& item);
    void FillSparkles(const DrawItem& item, const SparkleBurst& burst);
    // The points flipped, cut to whole pixels as SDL cuts a triangle's corners, and their colours
    // converted (once a run of one colour), added to `points`.
    void Convert(std::span<const DrawVertex> vertices, std::vector<SDL_Vertex>& points) const;
    void FillPolygon(std::span<const SDL_Vertex> points, std::span<const int> indices);
    void BlendShaded(std::span<const SDL_Vertex> points, std::span<const int> indices);
    glm::vec2 ToSdl(glm::vec2 point) const;

    SDL_Surface* target_;
    RectFill fillWithoutTarget_;
    float screenHeight_ = 0;
    SDL_Rect bounds_{0, 0, 0, 0};
    PixelSpans spans_;
    std::vector<glm::vec2> corners_;
    std::vector<SDL_Vertex> shaded_;
    std::vector<int> fan_;
    std::vector<DrawVertex> meshVertices_;
    std::vector<SDL_Vertex> kept_;
};

}  // namespace engine::sdl
