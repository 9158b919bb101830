#pragma once
// The pixels that shapes of one colour cover, as rectangles for SDL_RenderFillRects. SDL's software
// renderer fills and blends a rectangle row by row at memory speed, while it blends every triangle
// through a scratch surface the size of the triangle's bounding box, so that a fan of long thin
// triangles costs many times its area. A pixel is covered when its centre lies inside the shape,
// edges counting on their top and left side only, so shapes that share an edge neither overlap nor
// leave a gap between them.
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace engine::sdl {

namespace pixel_rows {
// The first pixel whose centre lies at or right of (below) x: ceil(x - 0.5), without a library call.
inline int FirstFrom(float x) {
    float centre = x - 0.5f;
    int cut = static_cast<int>(centre);  // towards zero: the ceiling already when negative
    return cut + (static_cast<float>(cut) < centre ? 1 : 0);
}
// How far x moves for each pixel down the edge from p to q (p above q).
inline float Slope(glm::vec2 p, glm::vec2 q) { return (q.x - p.x) / (q.y - p.y); }
// Where that edge crosses the row whose centre is at y. Both triangles that share an edge see it
// from the same end, so they agree on every crossing to the bit.
inline float CrossingX(glm::vec2 p, float slope, float y) { return p.x + slope * (y - p.y); }

// A triangle's corners from the top down.
inline void SortDown(glm::vec2& a, glm::vec2& b, glm::vec2& c) {
    if (b.y < a.y) std::swap(a, b);
    if (c.y < a.y) std::swap(a, c);
    if (c.y < b.y) std::swap(b, c);
}

// The rows first..end-1 within the bounds whose centres lie between top and bottom; false for none
// (between two rows' centres, as a small triangle often is, out of bounds, flat or not a number).
inline bool RowsBetween(float top, float bottom, const SDL_Rect& bounds, int& first, int& end) {
    if (!(top < bottom)) return false;
    first = std::max(bounds.y, FirstFrom(top));
    end = std::min(bounds.y + bounds.h, FirstFrom(bottom));
    return first < end;
}
}  // namespace pixel_rows

// Whether the triangle holds the centre of any row within the bounds: for a caller to learn before
// it works anything out for the triangle's pixels.
inline bool TriangleReachesRows(glm::vec2 a, glm::vec2 b, glm::vec2 c, const SDL_Rect& bounds) {
    pixel_rows::SortDown(a, b, c);
    int first, end;
    return pixel_rows::RowsBetween(a.y, c.y, bounds, first, end);
}

// Calls row(y, first, end) for every row of pixels first..end-1 whose centres the triangle holds,
// within the bounds.
template <class Row>
void ForEachTriangleRow(glm::vec2 a, glm::vec2 b, glm::vec2 c, const SDL_Rect& bounds, Row row) {
    using namespace pixel_rows;
    SortDown(a, b, c);
    int y, end;
    if (!RowsBetween(a.y, c.y, bounds, y, end)) return;
    float acrossSlope = Slope(a, c), upperSlope = b.y > a.y ? Slope(a, b) : 0, lowerSlope = c.y > b.y ? Slope(b, c) : 0;
    for (; y < end; ++y) {
        float centre = static_cast<float>(y) + 0.5f;
        float across = CrossingX(a, acrossSlope, centre);
        float side = centre < b.y ? CrossingX(a, upperSlope, centre) : CrossingX(b, lowerSlope, centre);
        int first = std::max(bounds.x, FirstFrom(std::min(across, side)));
        int last = std::min(bounds.x + bounds.w, FirstFrom(std::max(across, side)));
        if (first < last) row(y, first, last);
    }
}

class PixelSpans {
public:
    // Pixels outside the bounds are left out (the screen, or the clip rectangle within it).
    void SetBounds(const SDL_Rect& bounds) { bounds_ = bounds; }

    // Parts of the shape being built, in SDL pixels (top left, y down). Parts that overlap cover
    // their common pixels once, as one shape.
    void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    // The pixels inside the closed outline, counting a pixel inside when the outline winds around
    // it (what a fan of triangles of one turning sense covers).
    void AddPolygon(std::span<const glm::vec2> corners);
    void AddCircle(glm::vec2 centre, float radius);
    // A ring lying inside the circle's edge; a ring as wide as the radius is the whole circle.
    void AddRing(glm::vec2 centre, float radius, float width);
    // Ends the shape: its pixels join Rects, and the next shape may cover them again. A row spanned
    // the same as the one above it lengthens that row's rectangles.
    void EndShape();

    const std::vector<SDL_Rect>& Rects() const { return rects_; }
    void ClearRects() { rects_.clear(); }

private:
    struct Span {
        int y, left, right;  // pixels left..right-1 of row y
    };
    // The pixels of row y whose centres lie in [left, right).
    void AddSpan(int y, float left, float right);
    // Rows whose centres lie in [top, bottom), within the bounds.
    int FirstRow(float top) const;
    int EndRow(float bottom) const;

    struct Crossing {
        float x;
        int winding;  // +1 where the outline goes down, -1 where it goes up
    };

    SDL_Rect bounds_{0, 0, 0, 0};
    std::vector<int> rowStarts_;
    std::vector<Crossing> crossings_;
    std::vector<Span> spans_;
    std::vector<Span> row_;
    std::vector<SDL_Rect> rects_;
};

}  // namespace engine::sdl
