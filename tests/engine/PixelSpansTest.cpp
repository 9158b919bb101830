/*
 * Checks that PixelSpans turns triangles, circles and rings into rectangles that cover the right
 * pixels. Shapes are added to a PixelSpans with set bounds, EndShape closes everything added since
 * the last one, and Rects holds the result. Coverage counts how often the rectangles touch each
 * pixel of a small grid, and ByPixelCentre builds the expected picture from a plain inside test.
 * Parts added before the same EndShape merge into one cover, whereas shapes ended apart may cover
 * a pixel twice.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/PixelSpans.h"

using engine::sdl::PixelSpans;

namespace {

constexpr int kWidth = 40, kHeight = 30;

// How many of the rectangles cover each pixel of a kWidth x kHeight grid.
std::vector<int> Coverage(const std::vector<SDL_Rect>& rects) {
    // Row by row, so pixel (x, y) is at y * kWidth + x. A pixel off the grid fails the test but is
    // not counted, which keeps the index in range.
    std::vector<int> grid(kWidth * kHeight, 0);
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) {
                EXPECT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "(" << x << ", " << y << ") off the grid";
                if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) ++grid[y * kWidth + x];
            }
    return grid;
}

// Every pixel whose centre the shape holds, once.
std::vector<int> ByPixelCentre(const std::function<bool(glm::vec2)>& inside) {
    // The half added to x and y is the centre of the pixel, the one point that decides whether it
    // belongs to the shape.
    std::vector<int> grid(kWidth * kHeight, 0);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) grid[y * kWidth + x] = inside({x + 0.5f, y + 0.5f}) ? 1 : 0;
    return grid;
}

// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

bool InTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
    float ab = Cross(a, b, p), bc = Cross(b, c, p), ca = Cross(c, a, p);
    // Either all positive or all negative, so the corners may be given in both winding orders. A
    // point on an edge counts as outside, and a triangle without area holds nothing.
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

float DistanceSquared(glm::vec2 a, glm::vec2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

PixelSpans OnGrid() {
    PixelSpans spans;
    spans.SetBounds({0, 0, kWidth, kHeight});
    return spans;
}

// Pairs the calls that add a shape with a separate test of which points it holds, so the expected
// picture does not come from PixelSpans itself.
struct Shape {
    std::string name;
    std::function<void(PixelSpans&)> add;
    std::function<bool(glm::vec2)> inside;
};

}  // namespace

// Corners off the pixel grid's centres, so that no centre lies on an edge and the expected
// picture is plain.
TEST(PixelSpans, CoverEveryPixelWhoseCentreTheShapeHoldsOnce) {
    glm::vec2 a{3.2f, 2.1f}, b{35.7f, 9.3f}, c{12.6f, 27.8f}, d{30.1f, 26.2f};
    glm::vec2 centre{20.3f, 14.6f};
    // The ring's width goes inwards: radius 11.3 less 3.4 leaves a hole of radius 7.9. A width of
    // 8.0 on a radius of 6.3 leaves no hole, so the full circle is expected. The paired triangles
    // must count 1 along the shared edge and in the overlap.
    std::vector<Shape> shapes{
        {"a triangle", [&](PixelSpans& s) { s.AddTriangle(a, b, c); }, [&](glm::vec2 p) { return InTriangle(a, b, c, p); }},
        {"a long thin triangle", [&](PixelSpans& s) { s.AddTriangle(a, d, {3.9f, 3.2f}); },
         [&](glm::vec2 p) { return InTriangle(a, d, {3.9f, 3.2f}, p); }},
        {"two triangles sharing an edge", [&](PixelSpans& s) { s.AddTriangle(a, b, d); s.AddTriangle(a, d, c); },
         [&](glm::vec2 p) { return InTriangle(a, b, d, p) || InTriangle(a, d, c, p); }},
        {"two triangles overlapping", [&](PixelSpans& s) { s.AddTriangle(a, b, c); s.AddTriangle(a, b, d); },
         [&](glm::vec2 p) { return InTriangle(a, b, c, p) || InTriangle(a, b, d, p); }},
        {"a triangle reaching off the grid", [&](PixelSpans& s) { s.AddTriangle({-10.3f, -5.2f}, {60.1f, 12.7f}, {15.4f, 45.9f}); },
         [&](glm::vec2 p) { return InTriangle({-10.3f, -5.2f}, {60.1f, 12.7f}, {15.4f, 45.9f}, p); }},
        {"a circle", [&](PixelSpans& s) { s.AddCircle(centre, 11.3f); },
         [&](glm::vec2 p) { return DistanceSquared(p, centre) < 11.3f * 11.3f; }},
        {"a ring", [&](PixelSpans& s) { s.AddRing(centre, 11.3f, 3.4f); },
         [&](glm::vec2 p) { return DistanceSquared(p, centre) < 11.3f * 11.3f && DistanceSquared(p, centre) >= 7.9f * 7.9f; }},
        {"a ring as wide as the circle", [&](PixelSpans& s) { s.AddRing(centre, 6.3f, 8.0f); },
         [&](glm::vec2 p) { return DistanceSquared(p, centre) < 6.3f * 6.3f; }},
        {"a circle mostly off the grid", [&](PixelSpans& s) { s.AddCircle({-3.3f, 28.4f}, 9.1f); },
         [&](glm::vec2 p) { return DistanceSquared(p, {-3.3f, 28.4f}) < 9.1f * 9.1f; }},
        {"a flat triangle", [&](PixelSpans& s) { s.AddTriangle(a, b, b); }, [](glm::vec2) { return false; }},
        {"a circle of no size", [&](PixelSpans& s) { s.AddCircle(centre, 0); }, [](glm::vec2) { return false; }},
    };
    for (const Shape& shape : shapes) {
        PixelSpans spans = OnGrid();
        shape.add(spans);
        // Closes the shape before its rectangles are read; both triangles of a pair fall under
        // this one call.
        spans.EndShape();
        EXPECT_EQ(Coverage(spans.Rects()), ByPixelCentre(shape.inside)) << shape.name;
    }
}

// A fan of thin triangles around a shared centre, as a polygon is drawn, meets itself with neither
// a gap nor a pixel covered twice.
TEST(PixelSpans, AFanCoversItsPolygonWithoutGapsOrOverlaps) {
    glm::vec2 centre{19.7f, 15.2f};
    PixelSpans spans = OnGrid();
    int corners = 50;
    std::vector<glm::vec2> rim;
    for (int i = 0; i < corners; ++i) {
        float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(corners);
        rim.push_back(centre + 13.0f * glm::vec2(std::cos(angle), std::sin(angle)));
    }
    // The remainder closes the fan: after the last corner, 49, comes corner 0 again.
    for (int i = 0; i < corners; ++i) spans.AddTriangle(centre, rim[i], rim[(i + 1) % corners]);
    spans.EndShape();
    std::vector<int> coverage = Coverage(spans.Rects());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            glm::vec2 p{x + 0.5f, y + 0.5f};
            // The flat sides of the 50 corner polygon come as near as 13 * cos(pi / 50), about
            // 12.97, to the centre. Pixels within 12.5 are thus surely inside and those beyond 13
            // surely outside. Between the two the value is -1, and only double cover is checked.
            int expected = DistanceSquared(p, centre) < 12.5f * 12.5f ? 1 : DistanceSquared(p, centre) > 13.0f * 13.0f ? 0 : -1;
            if (expected >= 0) EXPECT_EQ(coverage[y * kWidth + x], expected) << "at (" << x << ", " << y << ")";
            EXPECT_LE(coverage[y * kWidth + x], 1) << "at (" << x << ", " << y << ")";
        }
}

TEST(PixelSpans, ShapesEndedApartBothCoverWhereTheyOverlap) {
    PixelSpans spans = OnGrid();
    spans.AddCircle({15.2f, 15.1f}, 8.4f);
    spans.EndShape();
    spans.AddCircle({22.3f, 15.1f}, 8.4f);
    spans.EndShape();
    std::vector<int> coverage = Coverage(spans.Rects());
    // The centre (18.5, 15.5) is about 3.3 from one circle's centre and 3.8 from the other's,
    // within both radii of 8.4. The next two pixels each lie in one circle only.
    EXPECT_EQ(coverage[15 * kWidth + 18], 2);
    EXPECT_EQ(coverage[15 * kWidth + 9], 1);
    EXPECT_EQ(coverage[15 * kWidth + 28], 1);
    spans.ClearRects();
    EXPECT_TRUE(spans.Rects().empty());
}

TEST(PixelSpans, KeepOnlyWhatLiesInTheBounds) {
    PixelSpans spans;
    // Given as x, y, width and height, so columns 10 to 21 and rows 5 to 12 are kept. The triangle
    // is large enough to cover all of them.
    spans.SetBounds({10, 5, 12, 8});
    spans.AddTriangle({-5.1f, -5.3f}, {80.2f, -5.4f}, {20.3f, 90.7f});
    spans.EndShape();
    std::vector<int> coverage = Coverage(spans.Rects());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            EXPECT_EQ(coverage[y * kWidth + x], x >= 10 && x < 22 && y >= 5 && y < 13 ? 1 : 0)
                << "at (" << x << ", " << y << ")";
}

// Rows spanned alike make one tall rectangle, so that a rectangle costs one fill.
TEST(PixelSpans, RowsSpannedAlikeMakeOneRectangle) {
    PixelSpans spans = OnGrid();
    // The two halves of a rectangle, split along its diagonal. In each row they meet at a
    // different column, but joined they span the same 4 to 30, so all the rows can be merged.
    // Pixel centres inside give columns 4 to 29 and rows 3 to 19, which makes 26 by 17.
    spans.AddTriangle({4, 3}, {30, 3}, {30, 20});
    spans.AddTriangle({4, 3}, {30, 20}, {4, 20});
    spans.EndShape();
    ASSERT_EQ(spans.Rects().size(), 1u);
    const SDL_Rect& r = spans.Rects()[0];
    EXPECT_EQ(r.x, 4);
    EXPECT_EQ(r.y, 3);
    EXPECT_EQ(r.w, 26);
    EXPECT_EQ(r.h, 17);
}
