/*
 * Turns shapes into rectangles of whole pixels, sampling each row at its centre line, y + 0.5. The
 * Add methods gather spans, whose right end is exclusive, in spans_; EndShape then sorts and joins
 * them and appends the result to rects_. Several Adds before one EndShape make a single shape, in
 * which overlapping parts count once.
 */
#include "engine/backend/sdl/PixelSpans.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
using pixel_rows::CrossingX;
using pixel_rows::FirstFrom;
using pixel_rows::Slope;

int PixelSpans::FirstRow(float top) const { return std::max(bounds_.y, FirstFrom(top)); }
// The end row is exclusive and found by the same rounding as the first, so shapes that meet at a
// height share no row and leave none out.
int PixelSpans::EndRow(float bottom) const { return std::min(bounds_.y + bounds_.h, FirstFrom(bottom)); }

void PixelSpans::AddSpan(int y, float left, float right) {
    int from = std::max(bounds_.x, FirstFrom(left));
    int to = std::min(bounds_.x + bounds_.w, FirstFrom(right));
    // A span that covers no pixel within the bounds is dropped.
    if (from < to) spans_.push_back({y, from, to});
}

void PixelSpans::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    ForEachTriangleRow(a, b, c, bounds_, [&](int y, int first, int end) { spans_.push_back({y, first, end}); });
}

// Fills by the nonzero winding rule, with the last corner joined to the first. Fewer than three
// corners add nothing.
void PixelSpans::AddPolygon(std::span<const glm::vec2> corners) {
    if (corners.size() < 3) return;
    auto [top, bottom] = std::minmax_element(corners.begin(), corners.end(),
                                             [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; });
    int first = FirstRow(top->y), end = EndRow(bottom->y);
    if (first >= end) return;
    // The edges' crossings with each row's centre line, sorted into rows in two passes: count, then
    // place.
    auto forEachEdge = [&](auto&& edge) {
        for (size_t i = 0; i < corners.size(); ++i) {
            glm::vec2 p = corners[i], q = corners[(i + 1) % corners.size()];
            // A level edge crosses no centre line, and its slope would divide by zero.
            if (p.y == q.y) continue;
            // The direction is noted before the swap, which puts the upper end in p for the row
            // range and slope.
            int winding = p.y < q.y ? 1 : -1;
            if (winding < 0) std::swap(p, q);
            edge(FirstRow(p.y), EndRow(q.y), p, q, winding);
        }
    };
    // One slot more than there are rows: each row is counted one slot late, so that the sums below
    // become starts.
    rowStarts_.assign(static_cast<size_t>(end - first + 1), 0);
    forEachEdge([&](int from, int to, glm::vec2, glm::vec2, int) {
        for (int y = from; y < to; ++y) ++rowStarts_[static_cast<size_t>(y - first + 1)];
    });
    // Rows with 2, 4 and 2 crossings hold 0, 2, 4, 2 here and become 0, 2, 6, 8: each row's start,
    // then the total.
    for (size_t r = 1; r < rowStarts_.size(); ++r) rowStarts_[r] += rowStarts_[r - 1];
    crossings_.resize(static_cast<size_t>(rowStarts_.back()));
    forEachEdge([&](int from, int to, glm::vec2 p, glm::vec2 q, int winding) {
        float slope = Slope(p, q);
        for (int y = from; y < to; ++y) {
            int& next = rowStarts_[static_cast<size_t>(y - first)];
            crossings_[static_cast<size_t>(next++)] = {CrossingX(p, slope, static_cast<float>(y) + 0.5f), winding};
        }
    });
    // Each row's start moved on to the next row's start while placing.
    auto row = crossings_.begin();
    for (int y = first; y < end; ++y) {
        auto rowEnd = crossings_.begin() + rowStarts_[static_cast<size_t>(y - first)];
        std::sort(row, rowEnd, [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        float from = 0;
        for (; row != rowEnd; ++row) {
            // A span runs from where the winding leaves 0 to where it returns. Windings +1, +1,
            // -1, -1 give one span across the overlap; +1, -1, +1, -1 give two with a gap.
            if (winding == 0) from = row->x;
            winding += row->winding;
            if (winding == 0) AddSpan(y, from, row->x);
        }
    }
}

// A ring as wide as its radius has an inner radius of 0, so every row takes the unbroken span.
void PixelSpans::AddCircle(glm::vec2 centre, float radius) { AddRing(centre, radius, radius); }

void PixelSpans::AddRing(glm::vec2 centre, float radius, float width) {
    // Written as negations so that NaN is turned away as well.
    if (!(radius > 0) || !(width > 0)) return;
    float inner = std::max(radius - width, 0.0f);
    for (int y = FirstRow(centre.y - radius), end = EndRow(centre.y + radius); y < end; ++y) {
        float dy = static_cast<float>(y) + 0.5f - centre.y;
        float outerSquared = radius * radius - dy * dy;
        if (outerSquared <= 0) continue;
        float outer = std::sqrt(outerSquared);
        float innerSquared = inner * inner - dy * dy;
        // This row passes above or below the hole. With radius 5 and width 2, a row 4 from the
        // centre gets one span of 3 to each side; the row through the centre gets two, from 3 to 5
        // on either side.
        if (innerSquared <= 0) {
            AddSpan(y, centre.x - outer, centre.x + outer);
            continue;
        }
        float hole = std::sqrt(innerSquared);
        AddSpan(y, centre.x - outer, centre.x - hole);
        AddSpan(y, centre.x + hole, centre.x + outer);
    }
}

void PixelSpans::EndShape() {
    auto inRows = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.left < b.left; };
    // Joining needs spans in order of row, then left edge. Shapes that already come that way skip
    // the sort.
    if (!std::is_sorted(spans_.begin(), spans_.end(), inRows)) std::sort(spans_.begin(), spans_.end(), inRows);
    // Starts as an empty range, so the first row cannot grow a rectangle of an earlier shape.
    size_t aboveBegin = rects_.size(), aboveEnd = rects_.size();
    int aboveY = 0;
    for (size_t i = 0; i < spans_.size();) {
        int y = spans_[i].y;
        row_.clear();
        for (; i < spans_.size() && spans_[i].y == y; ++i) {
            const Span& span = spans_[i];
            // Spans that only touch are joined too: 2 to 5 and 5 to 9 become 2 to 9.
            if (!row_.empty() && span.left <= row_.back().right) row_.back().right = std::max(row_.back().right, span.right);
            else row_.push_back(span);
        }
        // A row with the same spans as the one directly above makes those rectangles taller, so a
        // block 10 wide and 4 high ends as one rectangle.
        bool sameAsAbove = aboveEnd > aboveBegin && aboveY + 1 == y && row_.size() == aboveEnd - aboveBegin &&
                           std::equal(row_.begin(), row_.end(), rects_.begin() + static_cast<long>(aboveBegin),
                                      [](const Span& s, const SDL_Rect& r) { return s.left == r.x && s.right - s.left == r.w; });
        if (sameAsAbove) {
            for (size_t r = aboveBegin; r < aboveEnd; ++r) ++rects_[r].h;
        } else {
            aboveBegin = rects_.size();
            for (const Span& span : row_) rects_.push_back({span.left, y, span.right - span.left, 1});
            aboveEnd = rects_.size();
        }
        aboveY = y;
    }
    // Only the spans are emptied for the next shape; the rectangles stay and add up.
    spans_.clear();
}

}  // namespace engine::sdl
