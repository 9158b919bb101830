/*
 * Paints DrawLists through SDL's software renderer into surfaces in memory, then checks single
 * pixels, the bounds of the ink, or two whole pictures against each other. Render takes the plain
 * way over kBackground; PaintWithWhiteDot builds the painter by hand, so that one list can be
 * painted by SDL's own filling or written into the pixels on a chosen number of threads. Places
 * are y-up both in the lists and in the probes. Where a test sets up SDL itself, surface, font
 * session, renderer and painter are declared in that order, so that they are destroyed in reverse.
 * Further tests cover the text cache, font metrics, font lookup and saved screenshots.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/backend/sdl/TtfFontMetrics.h"
#include "engine/render/Shapes.h"
#include "support/FullDisk.h"
#include "support/Pixels.h"

using namespace engine;
using namespace engine::sdl;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

const Color kBackground = Color::Rgb(0x102030);
// The same colour as kBackground in bytes; the two must be changed together, or every background
// probe and InkBox go wrong.
const Rgba kBackgroundPixel{0x10, 0x20, 0x30, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kGreen{0, 255, 0, 255};
constexpr glm::ivec2 kScreen{100, 80};

// Without a font the test fails with the name of the package to install, and the empty string lets
// the caller run on instead of reading an empty optional.
std::string Font() {
    auto font = FindFontFile();
    EXPECT_TRUE(font) << "install " << kDefaultFontPackage;
    return font.value_or("");
}

struct Probe {
    int x, y;
    Rgba expected;
};

// A wrong pixel does not stop the loop, so one run reports all the probes that fail.
void ExpectPixels(const SDL_Surface* surface, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        Rgba got = PixelAt(surface, p.x, p.y);
        EXPECT_EQ(got, p.expected) << "at (" << p.x << ", " << p.y << "): got " << got.r << "," << got.g << ","
                                   << got.b << "," << got.a;
    }
}

// The bounding box of pixels unlike the background, in y-up pixels.
struct Box {
    // The edges start inside out, beyond the sizes used here, so the first ink pixel sets all
    // four. If none comes, right stays below left and the box counts as empty. Edges are
    // inclusive.
    int left = 1 << 20, right = -1, bottom = 1 << 20, top = -1;
    bool Empty() const { return right < left; }
};

// Compares exactly with kBackgroundPixel, so faint anti-aliased edges count as ink too. It suits
// pictures from Render, not those of PaintWithWhiteDot, whose ground is clear.
Box InkBox(const SDL_Surface* surface) {
    Box box;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (PixelAt(surface, x, y) != kBackgroundPixel) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
    return box;
}

SurfacePtr Render(const DrawList& list) { return RenderToSurface(list, kScreen, kBackground, Font()); }

}  // namespace

TEST(SdlPainter, FilledRectLandsAtItsYUpPlace) {
    DrawList list;
    // The far edges are left out: x runs from 10 to 29 and y from 20 to 39, which is why (29, 39)
    // is red while x = 30 and y = 40 are bare.
    list.FilledRect({10, 20}, {30, 40}, {1, 0, 0, 1});
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{10, 20, kRed}, {29, 39, kRed}, {20, 30, kRed},
                                 {9, 20, kBackgroundPixel}, {30, 30, kBackgroundPixel},
                                 {20, 19, kBackgroundPixel}, {20, 40, kBackgroundPixel},
                                 // where the rect would be without the flip
                                 {20, kScreen.y - 30, kBackgroundPixel}});
}

TEST(SdlPainter, DrawsInSortedOrderAndBlendsAlpha) {
    DrawList list;
    list.FilledRect({0, 0}, {50, 50}, {0, 1, 0, 1}, /*layer*/ 1);
    list.FilledRect({0, 0}, {100, 80}, {1, 0, 0, 1}, /*layer*/ 0);  // added later, drawn first
    list.FilledRect({60, 0}, {100, 10}, {1, 1, 1, 0.5f}, 2);
    SurfacePtr surface = Render(list);
    Rgba blended = PixelAt(surface.get(), 80, 5);
    ExpectPixels(surface.get(), {{10, 10, kGreen}, {70, 70, kRed}});
    EXPECT_NEAR(blended.r, 255, 1);
    // Half-transparent white over red leaves red at 255 and lifts green and blue to about 0.5 *
    // 255 = 128; the tolerance allows for rounding.
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
}

TEST(SdlPainter, OutlinesLieInsideTheirShape) {
    DrawList list;
    // A width of 3 grows inwards: columns 10 to 12 are red and column 13 is bare again, as is
    // column 9 outside.
    list.OutlinedRect({10, 10}, {50, 50}, {1, 0, 0, 1}, 3);
    // The ring lies between 17 and 20 from the centre, so (75, 58), about 18 above it, is green
    // and (75, 61) is past the rim.
    list.Circle({75, 40}, 20, {0, 1, 0, 1}, /*filled*/ false).width = 3;
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{10, 10, kRed}, {12, 30, kRed}, {30, 49, kRed}, {13, 30, kBackgroundPixel},
                                 {30, 30, kBackgroundPixel}, {9, 30, kBackgroundPixel}, {30, 50, kBackgroundPixel},
                                 {75, 40, kBackgroundPixel}, {75, 58, kGreen}, {56, 40, kGreen},
                                 {75, 61, kBackgroundPixel}});
}

TEST(SdlPainter, FilledCircleLineAndPolygon) {
    DrawList list;
    list.Circle({20, 60}, 10, {1, 0, 0, 1}, true);
    // The width is split evenly about y = 20, covering rows 18 to 21; rows 17 and 23 are probed
    // just outside.
    list.Line({5, 20}, {95, 20}, {0, 1, 0, 1}, 4);
    list.Polygon({{{60, 40}, {1, 0, 0, 1}}, {{95, 40}, {0, 1, 0, 1}}, {{95, 75}, {0, 0, 1, 1}}});
    list.Polygon({{{0, 0}, {1, 1, 1, 1}}, {{10, 10}, {1, 1, 1, 1}}});  // too few points: nothing
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{20, 60, kRed}, {20, 68, kRed}, {20, 71, kBackgroundPixel},
                                 {12, 52, kBackgroundPixel},  // inside the square, outside the circle
                                 {50, 19, kGreen}, {50, 21, kGreen}, {50, 17, kBackgroundPixel},
                                 {50, 23, kBackgroundPixel}, {2, 2, kBackgroundPixel}});
    // Probed a little inside the corners, where the colours are already mixed, so a lower bound is
    // checked and not an exact colour.
    Rgba nearRed = PixelAt(surface.get(), 63, 41);
    Rgba nearBlue = PixelAt(surface.get(), 94, 71);
    EXPECT_GT(nearRed.r, 200);
    EXPECT_GT(nearBlue.b, 200);
    EXPECT_EQ(PixelAt(surface.get(), 65, 70), kBackgroundPixel);  // the triangle's other side
}

TEST(SdlPainter, AFanWithLegsAlongTheAxesIsNotTakenForRectangles) {
    // A diamond's fan from its centre: every triangle has a right angle at the centre.
    Color red{1, 0, 0, 1};
    DrawList list;
    // The first point is the centre, and the last repeats the first rim point to close the fan.
    // Treating the right-angled triangles as halves of rectangles would fill the corners: (70, 65)
    // is inside the box around the diamond, but 20/24 + 25/30 is more than 1, so it is outside the
    // diamond.
    list.Polygon({{{50, 40}, red}, {{50, 70}, red}, {{26, 40}, red}, {{50, 10}, red}, {{74, 40}, red}, {{50, 70}, red}});
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{50, 62, kRed}, {30, 40, kRed}, {70, 40, kRed}, {50, 18, kRed},
                                 {70, 65, kBackgroundPixel}, {30, 65, kBackgroundPixel}, {30, 15, kBackgroundPixel},
                                 {70, 15, kBackgroundPixel}});
}

TEST(SdlPainter, PolygonTrianglesByIndex) {
    DrawList list;
    std::vector<DrawVertex> square{{{10, 10}, {1, 0, 0, 1}}, {{10, 40}, {1, 0, 0, 1}}, {{40, 40}, {1, 0, 0, 1}},
                                   {{40, 10}, {1, 0, 0, 1}}, {{70, 70}, {0, 1, 0, 1}}};
    // The indices make two triangles that share the diagonal from vertex 0 to vertex 2. No index
    // names the fifth vertex, so nothing may reach from the square towards (70, 70).
    list.Polygon(square, std::vector<int>{0, 1, 2, 0, 2, 3}, {});  // the fifth point is left out
    std::vector<DrawVertex> bad{{{60, 10}, {0, 1, 0, 1}}, {{60, 30}, {0, 1, 0, 1}}, {{90, 30}, {0, 1, 0, 1}}};
    list.Polygon(bad, std::vector<int>{0, 1, 3}, {});  // no such vertex: nothing of it is drawn
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{12, 12, kRed}, {38, 38, kRed}, {12, 38, kRed}, {38, 12, kRed},
                                 {50, 50, kBackgroundPixel}, {65, 25, kBackgroundPixel}});
}

TEST(SdlPainter, ClippedItemsShowOnlyInsideTheirClipRect) {
    DrawList list;
    // The returned item is finished before the next one is added, so nothing depends on the
    // reference staying valid while the list grows.
    DrawItem& rect = list.FilledRect({0, 0}, {100, 80}, {1, 0, 0, 1});
    rect.clipped = true;
    // The clip is half-open like a rect: x from 20 to 49 and y from 10 to 29 show, while x = 50
    // and y = 30 do not.
    rect.clipMin = {20, 10};
    rect.clipMax = {50, 30};
    DrawItem& hidden = list.FilledRect({0, 0}, {100, 80}, {0, 1, 0, 1});
    hidden.clipped = true;
    hidden.clipMin = hidden.clipMax = {60, 60};  // an empty clip shows nothing
    list.FilledRect({90, 70}, {100, 80}, {0, 1, 0, 1});  // clipping ends with its item
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{20, 10, kRed}, {49, 29, kRed}, {19, 20, kBackgroundPixel}, {50, 20, kBackgroundPixel},
                                 {30, 30, kBackgroundPixel}, {60, 60, kBackgroundPixel}, {95, 75, kGreen}});
}

TEST(SdlPainter, ImageWithoutTextureIsATintedRect) {
    DrawList list;
    list.Image("no such image", {40, 40}, {60, 60}, {0, 1, 0, 1});
    SurfacePtr surface = Render(list);
    ExpectPixels(surface.get(), {{50, 50, kGreen}, {39, 50, kBackgroundPixel}});
}

// The list painted onto a clear surface by a painter that knows a white image named "dot": shapes
// of one colour filled by SDL, or written straight into the surface's pixels on that many threads
// (0: the painter's own choice).
SurfacePtr PaintWithWhiteDot(const DrawList& list, bool intoThePixels = false, int threads = 0) {
    // SDL zeroes a new surface, so unpainted pixels are (0, 0, 0, 0) here and not kBackground.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_RGBA32));
    // Must exist before the painter, which works with the font, and outlive it; the order of
    // declaration sees to both.
    TtfSession ttf;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    EXPECT_TRUE(renderer) << SDL_GetError();
    SurfacePtr white(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(white.get(), nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    // Handing over the surface makes the painter write shapes into its pixels; a null pointer
    // leaves the filling to SDL.
    DrawListPainter painter(renderer.get(), Font(), intoThePixels ? surface.get() : nullptr, threads);
    // With 0 the painter picks the number itself, so there is nothing fixed to compare with.
    if (intoThePixels && threads > 0) {
        EXPECT_EQ(painter.Threads(), threads);
    }
    // SDL destroys a renderer's textures along with the renderer. The painter holding this one is
    // declared later and so goes first, which avoids freeing it twice.
    painter.AddImage("dot", TexturePtr(SDL_CreateTextureFromSurface(renderer.get(), white.get())));
    painter.Paint(list, kScreen.y);
    // SDL may queue drawing commands, so the surface is complete only after they are flushed here.
    SDL_RenderPresent(renderer.get());
    return surface;
}

// Counts pixels that differ in the slightest. Both surfaces must be at least kScreen in size, as
// their own sizes are not looked at.
int UnlikePixels(const SDL_Surface* a, const SDL_Surface* b) {
    int unlike = 0;
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x) unlike += PixelAt(a, x, y) != PixelAt(b, x, y);
    return unlike;
}

TEST(SdlPainter, NamedImageIsDrawnTinted) {
    DrawList list;
    list.Image("dot", {10, 10}, {30, 30}, {1, 0, 0, 1});
    ExpectPixels(PaintWithWhiteDot(list).get(), {{20, 20, kRed}, {31, 20, {0, 0, 0, 0}}});
}

// A mesh shows exactly as the polygon of its placed points would, written into the pixels or filled
// by SDL: shaded (a rim under a fill of another colour, turned and moved apart) or of one colour.
TEST(SdlPainter, AMeshPaintsAsThePolygonOfItsPlacedPoints) {
    auto mesh = std::make_shared<DrawMesh>();
    const std::vector<glm::vec2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const std::vector<int> halves{0, 1, 2, 0, 2, 3};
    mesh->AddRun(square, halves, 0, 0);
    mesh->AddRun(std::vector<glm::vec2>{{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}}, halves, 1, 1);
    // The columns (0.8, 0.6) and (-0.6, 0.8) have length 1 and are perpendicular, so this is a
    // pure turn and the factors 20 and 18 below are the true scales.
    const glm::mat2 turned{0.8f, 0.6f, -0.6f, 0.8f};
    const std::vector<Affine2D> bones{{turned * 20.0f, {40.3f, 35.7f}}, {turned * 18.0f, {43.1f, 38.2f}}};
    // The first palette gives the runs different colours, the second the same one. Both contain
    // translucent colours, so a pixel blended twice in one picture and once in the other would
    // show up.
    for (const std::vector<Color>& palette : {std::vector<Color>{{0.1f, 0.1f, 0.2f, 1}, {1, 0.5f, 0, 0.7f}},
                                              std::vector<Color>{{0, 1, 0, 0.6f}, {0, 1, 0, 0.6f}}}) {
        DrawList asMesh, asPolygon;
        asMesh.FilledRect({0, 0}, {100, 80}, {0.2f, 0.3f, 0.4f, 1});
        asPolygon.FilledRect({0, 0}, {100, 80}, {0.2f, 0.3f, 0.4f, 1});
        asMesh.Mesh(mesh, bones, palette);
        std::vector<DrawVertex> placed;
        // Item 1 is the mesh, as the background rect is item 0. Its placed points go through the
        // mesh's own indices, so both lists describe the same triangles.
        asMesh.PlaceMesh(asMesh.Items()[1], placed);
        asPolygon.Polygon(placed, mesh->indices(), {});
        for (bool intoThePixels : {true, false}) {
            SurfacePtr a = PaintWithWhiteDot(asMesh, intoThePixels), b = PaintWithWhiteDot(asPolygon, intoThePixels);
            int unlike = 0;
            for (int y = 0; y < kScreen.y; ++y)
                for (int x = 0; x < kScreen.x; ++x) unlike += PixelAt(a.get(), x, y) != PixelAt(b.get(), x, y);
            EXPECT_EQ(unlike, 0) << (intoThePixels ? "written into the pixels" : "filled by SDL");
            // Two pictures that both lack the mesh would be equal too, so a pixel inside it is
            // compared with bare background.
            EXPECT_NE(PixelAt(a.get(), 40, 44), PixelAt(a.get(), 2, 2)) << "the mesh shows";
        }
    }
}

TEST(SdlPainter, PolygonsNamingAnImageAreTexturedByTheirUv) {
    // Set up by hand because PaintWithWhiteDot knows only a plain white image, on which a wrong uv
    // would not show.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_RGBA32));
    TtfSession ttf;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    ASSERT_TRUE(renderer) << SDL_GetError();
    // An image red on its left half and green on its right half.
    SurfacePtr halves(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Rect left{0, 0, 8, 16}, right{8, 0, 8, 16};
    SDL_FillRect(halves.get(), &left, SDL_MapRGBA(halves->format, 255, 0, 0, 255));
    SDL_FillRect(halves.get(), &right, SDL_MapRGBA(halves->format, 0, 255, 0, 255));
    {
        // The block ends the painter's life before the pixels are read.
        DrawListPainter painter(renderer.get(), Font());
        painter.AddImage("halves", TexturePtr(SDL_CreateTextureFromSurface(renderer.get(), halves.get())));
        DrawList list;
        auto quad = [](float left, Color tint) {
            // The first uv number runs from 0 to 1 across the 40 pixels of width, so the colours
            // meet 20 pixels in. The probes at 5 and 35 stay well clear of that seam, where
            // filtering could mix them.
            return std::vector<DrawVertex>{{{left, 10}, tint, {0, 0}}, {{left, 40}, tint, {0, 1}},
                                           {{left + 40, 40}, tint, {1, 1}}, {{left + 40, 10}, tint, {1, 0}}};
        };
        // A white tint leaves the image's colours as they are.
        list.Polygon(quad(0, colors::White), {}, "halves");
        list.Polygon(quad(50, {0, 0, 1, 1}), {}, "unknown");  // no such image: the vertex colours
        painter.Paint(list, kScreen.y);
    }
    ExpectPixels(surface.get(), {{5, 25, kRed}, {35, 25, kGreen}, {70, 25, {0, 0, 255, 255}}});
}

TEST(SdlPainter, TextHangsFromItsAnchorByAlignment) {
    struct Case {
        TextAlign align;
        const char* name;
        // Picks the part of the ink that has to sit at the anchor's x: its left edge, its middle
        // or its right edge.
        double (*edgeAtAnchor)(const Box&);
    };
    const Case cases[] = {
        {TextAlign::Left, "left", [](const Box& b) { return double(b.left); }},
        {TextAlign::Center, "center", [](const Box& b) { return (b.left + b.right) / 2.0; }},
        {TextAlign::Right, "right", [](const Box& b) { return double(b.right); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list;
        list.Text("Hello", {50, 60}, 16, colors::White, c.align);
        // The surface is a temporary that lives until the end of this statement, long enough for
        // InkBox to read it.
        Box box = InkBox(Render(list).get());
        ASSERT_FALSE(box.Empty());
        EXPECT_LT(box.top, 60);  // hangs below its anchor
        EXPECT_GT(box.bottom, 60 - 20);
        // Glyphs carry a little empty space at their sides, so the ink may miss the anchor by a
        // few pixels.
        EXPECT_NEAR(c.edgeAtAnchor(box), 50, 3);
    }
}

TEST(SdlPainter, TextWrapsAtItsWidth) {
    DrawList list;
    // The width is set on the returned item, in pixels; at size 14 the whole sentence does not fit
    // into 45.
    list.Text("one two three four", {5, 75}, 14, colors::White).width = 45;
    SurfacePtr surface = Render(list);
    Box box = InkBox(surface.get());
    ASSERT_FALSE(box.Empty());
    EXPECT_LE(box.right - 5, 45);
    EXPECT_GT(box.top - box.bottom, 3 * 14);  // four short lines, not one long one
}

// The outline and the shadow are part of the text's picture: the text itself stays where its
// anchor puts it, the outline grows around it and the shadow falls below and to the right.
TEST(SdlPainter, TextOutlineAndShadowSurroundTheTextInPlace) {
    auto inkOf = [](const TextEffects& effects) {
        DrawList list;
        list.Text("8", {50, 60}, 20, colors::White, TextAlign::Center, effects);
        return InkBox(Render(list).get());
    };
    Box plain = inkOf({});
    Box outlined = inkOf({.outlineColor = {1, 0, 0, 1}, .outlineWidth = 3});
    // The offset is y-up like all places, so -6 moves the shadow down.
    Box shadowed = inkOf({.shadowColor = {0, 0, 0, 1}, .shadowOffset = {6, -6}});
    ASSERT_FALSE(plain.Empty());
    // The outline adds its 3 pixels on each side; the tolerance of 1 is for soft edges.
    EXPECT_NEAR(outlined.left, plain.left - 3, 1);
    EXPECT_NEAR(outlined.right, plain.right + 3, 1);
    EXPECT_NEAR(outlined.top, plain.top + 3, 1);
    // The shadow falls away from these two edges, so they belong to the text alone and must match
    // exactly. A text centred together with its shadow would have shifted left.
    EXPECT_EQ(shadowed.left, plain.left);
    EXPECT_EQ(shadowed.top, plain.top);
    EXPECT_NEAR(shadowed.right, plain.right + 6, 1);
    EXPECT_NEAR(shadowed.bottom, plain.bottom - 6, 1);
}

// A text drawn larger than its picture is stretched from the same anchor.
TEST(SdlPainter, TextStretchedFromItsPictureHangsFromItsAnchor) {
    DrawList list;
    // The picture is made at size 15 and drawn at 30, so it is doubled. Its blurred edges are why
    // the box may differ by 2 pixels from the sharp one.
    list.Text("8", {50, 60}, 30, colors::White, TextAlign::Center, TextEffects{.pictureSize = 15});
    Box stretched = InkBox(Render(list).get());
    // Emptied so that the second picture does not contain the stretched text as well.
    list.Clear();
    list.Text("8", {50, 60}, 30, colors::White, TextAlign::Center);
    Box sharp = InkBox(Render(list).get());
    EXPECT_NEAR(stretched.left, sharp.left, 2);
    EXPECT_NEAR(stretched.right, sharp.right, 2);
    EXPECT_NEAR(stretched.top, sharp.top, 2);
    EXPECT_NEAR(stretched.bottom, sharp.bottom, 2);
}

// A burst is the painter's own geometry: exactly its glow and its stars drawn one by one.
TEST(SdlPainter, SparklesLookLikeTheirGlowAndStarsDrawnOneByOne) {
    Color color{1, 0.8f, 0.2f, 0.9f};
    SparkleBurst burst{.reach = 25, .size = 9, .turn = 0.3f, .count = 7};
    glm::vec2 centre{50, 40};
    DrawList batched;
    batched.Sparkles(centre, 20, burst, color);
    DrawList oneByOne;
    // The glow has 0.35 of the burst's alpha, here 0.9 * 0.35 = 0.315, and comes first so that the
    // stars lie on top.
    oneByOne.Circle(centre, 20, color.WithAlpha(color.a * 0.35f), true);
    for (int i = 0; i < burst.count; ++i) {
        // The stars are spread evenly over the circle, 2 * pi / 7 apart, and all turned by
        // burst.turn. The formula has to follow the painter's own to the last rounding, because
        // not one differing pixel is allowed below.
        float angle = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(burst.count) + burst.turn;
        // Stars with an even index stand at the full reach of 25, odd ones at 0.65 * 25 = 16.25.
        glm::vec2 at = centre + burst.reach * (i % 2 == 0 ? 1.0f : 0.65f) * glm::vec2(std::cos(angle), std::sin(angle));
        AddFan(oneByOne, at, ShapeOutline(LookShape::Star), [&](glm::vec2 p) { return at + p * burst.size; }, color, 0, 0);
    }
    SurfacePtr a = Render(batched), b = Render(oneByOne);
    int differing = 0;
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x) differing += PixelAt(a.get(), x, y) != PixelAt(b.get(), x, y);
    EXPECT_EQ(differing, 0);
    // Rules out that the two pictures agree because both are blank.
    EXPECT_FALSE(InkBox(a.get()).Empty());
}

// Shapes go to SDL in batches, or into the pixels on one thread or several; an image between two of
// them (which SDL draws) still lies between them.
TEST(SdlPainter, BatchedShapesKeepTheirPlaceAroundTextures) {
    DrawList list;
    list.FilledRect({10, 10}, {50, 50}, {1, 0, 0, 1});
    list.Circle({70, 30}, 5, {1, 0, 0, 1}, true);
    // Covers x from 20 to 40, between the red rect before it and the green one after it. So x = 25
    // must be blue over red, and x = 35 green over blue. A batch flushed too late or too early
    // would swap one of them.
    list.Image("dot", {20, 10}, {40, 50}, {0, 0, 1, 1});
    list.FilledRect({30, 10}, {60, 50}, {0, 1, 0, 1});
    // A thread count of 0 goes with SDL's filling, where it has no effect; 1 and 4 are for writing
    // into the pixels.
    for (auto [intoThePixels, threads] : {std::pair(false, 0), std::pair(true, 1), std::pair(true, 4)}) {
        SCOPED_TRACE(intoThePixels ? std::to_string(threads) + " thread(s)" : "filled by SDL");
        ExpectPixels(PaintWithWhiteDot(list, intoThePixels, threads).get(),
                     {{15, 30, kRed}, {25, 30, {0, 0, 255, 255}}, {35, 30, kGreen}, {55, 30, kGreen}, {70, 30, kRed}});
    }
}

// A frame written into the pixels is shared out among threads in bands of rows; whatever the bands,
// every pixel comes out as on one thread: items crossing bands' edges, clipped ones, texts, shaded
// polygons and meshes, bursts, and an image SDL draws between them. Random frames, on several seeds.
TEST(SdlPainter, ThreadsPaintTheSamePixelsAsOne) {
    auto mesh = std::make_shared<DrawMesh>();
    mesh->AddRun(std::vector<glm::vec2>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, std::vector<int>{0, 1, 2, 0, 2, 3}, 0, 0);
    mesh->AddRun(std::vector<glm::vec2>{{0, 1.5f}, {-0.5f, 0}, {0.5f, 0}}, std::vector<int>{0, 1, 2}, 1, 1);
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fixed seed brings a failing frame back with the same standard library; another
        // library's distribution may give other numbers. That does no harm, since the frames
        // compared come from one and the same list.
        std::mt19937 random(seed);
        auto number = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
        // Places reach 10 pixels past the screen on every side, so some shapes are cut off by its
        // edges.
        auto place = [&] { return glm::vec2(number(-10, kScreen.x + 10), number(-10, kScreen.y + 10)); };
        // Alpha starts at 0.2, so no item is invisible, and most are translucent, so a row painted
        // by two threads would show.
        auto colour = [&] { return Color{number(0, 1), number(0, 1), number(0, 1), number(0.2f, 1)}; };
        DrawList list;
        list.FilledRect({0, 0}, {kScreen.x, kScreen.y}, {0.1f, 0.2f, 0.3f, 1});
        for (int i = 0; i < 60; ++i) {
            glm::vec2 at = place();
            DrawItem* item = nullptr;
            // The nine kinds take turns: with 60 items, kinds 0 to 5 come seven times and kinds 6
            // to 8 six times.
            switch (i % 9) {
                case 0: item = &list.FilledRect(at, at + glm::vec2(number(2, 40), number(2, 40)), colour()); break;
                case 1: item = &list.Circle(at, number(2, 30), colour(), i % 2 == 0); break;
                case 2: item = &list.Line(at, place(), colour(), number(1, 8)); break;
                case 3:
                    item = &list.Polygon({{at, colour()}, {place(), colour()}, {at + glm::vec2(number(-20, 20), 25), colour()}});
                    break;
                case 4: {
                    float size = number(5, 25);
                    const std::vector<Affine2D> bones{{glm::mat2(size), at}, {glm::mat2(size * 0.8f), at + glm::vec2(0, 5)}};
                    item = &list.Mesh(mesh, bones, std::vector<Color>{colour(), colour()});
                    break;
                }
                case 5:
                    item = &list.Sparkles(at, number(3, 12),
                                          {.reach = number(5, 20), .size = number(3, 9), .turn = number(0, 6), .count = 6},
                                          colour());
                    break;
                case 6: item = &list.Text("12", at, number(10, 30), colour(), TextAlign::Center,
                                         {.outlineColor = {0, 0, 0, 1}, .outlineWidth = 1});
                    break;
                case 7: item = &list.OutlinedRect(at, at + glm::vec2(number(5, 40), number(5, 40)), colour(), 2); break;
                // Only item 8 names the known image. The later ones of this kind name none, and so
                // are drawn as tinted rects.
                case 8: item = &list.Image(i == 8 ? "dot" : "no such image", at, at + glm::vec2(15, 12), colour()); break;
            }
            // Picks items 3, 10, 17 and so on up to 59. As 7 and 9 share no factor, these nine
            // items fall on nine different kinds, so each kind is clipped once.
            if (i % 7 == 3) {
                item->clipped = true;
                item->clipMin = place();
                item->clipMax = item->clipMin + glm::vec2(number(10, 50), number(10, 50));
            }
        }
        // The picture made on one thread is the standard for all the others.
        SurfacePtr one = PaintWithWhiteDot(list, true, 1);
        // The counts include ones that do not divide the 80 rows evenly, such as 3, and one that
        // leaves about five rows a thread, so many items cross the edge of a band.
        for (int threads : {2, 3, 8, 16}) EXPECT_EQ(UnlikePixels(one.get(), PaintWithWhiteDot(list, true, threads).get()), 0)
            << threads << " threads";
    }
}

// Shapes written into the pixels keep their order among what SDL draws (images, texts, shaded
// polygons), their clip and SDL's blending.
TEST(SdlPainter, ShapesWrittenIntoThePixelsLookAsSdlFillsThem) {
    DrawList list;
    list.FilledRect({0, 0}, {100, 80}, {0.2f, 0.3f, 0.4f, 1});
    list.Text("Hi", {5, 75}, 20, colors::White);
    list.Circle({30, 50}, 18, {1, 0.5f, 0, 0.5f}, true);  // over the text
    list.Image("dot", {40, 30}, {60, 70}, {0, 0, 1, 0.7f});
    list.Circle({50, 50}, 15, {0, 1, 0, 0.6f}, false).width = 4;  // over the image
    list.Polygon({{{60, 5}, {1, 0, 0, 1}}, {{95, 5}, {0, 1, 0, 0.5f}}, {{95, 40}, {0, 0, 1, 1}}});  // shaded
    list.Polygon({{{62, 38}, {1, 1, 1, 1}}, {{92, 38}, {1, 1, 1, 0}}, {{62, 12}, {1, 1, 1, 0.5f}}});  // fading to clear
    list.Line({55, 10}, {98, 35}, {1, 1, 1, 0.4f}, 5);  // over the shaded polygons
    // Translucent yellow over the full screen, so its clip from (10, 5) to (45, 25) is all that
    // limits it.
    DrawItem& clipped = list.FilledRect({0, 0}, {100, 80}, {1, 1, 0, 0.3f});
    clipped.clipped = true;
    clipped.clipMin = {10, 5};
    clipped.clipMax = {45, 25};
    list.Sparkles({75, 60}, 10, {.reach = 12, .size = 6, .turn = 0.2f, .count = 5}, {1, 1, 1, 0.8f});
    list.OutlinedRect({2, 2}, {98, 78}, {0, 0, 0, 0.5f}, 2);
    // A faded text stretched from a smaller picture, clipped.
    DrawItem& stretched = list.Text("Go", {60, 78}, 18, {1, 1, 1, 0.7f}, TextAlign::Left,
                                    {.outlineColor = {0, 0, 0, 1}, .outlineWidth = 1, .pictureSize = 12});
    stretched.clipped = true;
    stretched.clipMin = {0, 0};
    stretched.clipMax = {70, 80};
    SurfacePtr written = PaintWithWhiteDot(list, true), filled = PaintWithWhiteDot(list, false);
    // SDL rounds its blending a little lower, and shades the polygons' edge pixels a little apart.
    int unlike = 0, edgePixels = 0;
    for (int y = 0; y < kScreen.y; ++y)
        for (int x = 0; x < kScreen.x; ++x) {
            Rgba a = PixelAt(written.get(), x, y), b = PixelAt(filled.get(), x, y);
            // The largest difference of the four channels, so one channel that is far off cannot
            // hide behind three that agree.
            int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
            unlike += most > 3;
            // Counts the same differences again, but just those in the area of the two shaded
            // polygons, x from 60 and y from 5 to 40.
            edgePixels += most > 3 && x >= 60 && y >= 5 && y <= 40;
        }
    // Equal counts mean that no pixel outside that area is off by more than 3; the next check
    // limits those inside it to 8.
    EXPECT_EQ(unlike, edgePixels);
    EXPECT_LE(edgePixels, 8);
    // These two flat spots must match exactly. The first lies inside the yellow clip and the
    // second outside it, so they must also differ from each other.
    ExpectPixels(written.get(), {{20, 20, PixelAt(filled.get(), 20, 20)}, {50, 20, PixelAt(filled.get(), 50, 20)}});
    EXPECT_NE(PixelAt(written.get(), 20, 20), PixelAt(written.get(), 50, 20));  // the clip's edge shows
}

// A clear sets every pixel to the colour, alpha and all, whether SDL or the painter writes it, and
// nothing past the end of a row of a surface whose rows are padded.
TEST(SdlPainter, ClearSetsEveryPixelOfTheRowsAndNothingBeyond) {
    // A row holds 7 visible pixels and 3 of padding, 40 bytes in all, so code that takes the width
    // for the row length would write in the wrong place.
    constexpr int kWidth = 7, kHeight = 5, kPadding = 3;
    constexpr Uint32 kUntouched = 0xDEADBEEF;
    for (bool intoThePixels : {false, true}) {
        SCOPED_TRACE(intoThePixels ? "written by the painter" : "cleared by SDL");
        // The surface uses this memory without copying it, so the vector is declared first and
        // outlives it. The marker value shows which pixels were written.
        std::vector<Uint32> pixels((kWidth + kPadding) * kHeight, kUntouched);
        SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32,
                                                              (kWidth + kPadding) * 4, SDL_PIXELFORMAT_RGBA32));
        TtfSession ttf;
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_TRUE(renderer) << SDL_GetError();
        DrawListPainter painter(renderer.get(), Font(), intoThePixels ? surface.get() : nullptr);
        painter.Clear({0x10, 0x20, 0x30, 0x80});
        // Carries out a clear that SDL may still have queued, before the memory is read.
        SDL_RenderPresent(renderer.get());
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth + kPadding; ++x) {
                // Read straight from memory, because the padding is no part of the surface and
                // cannot be reached through it.
                Uint32 pixel = pixels[static_cast<size_t>(y * (kWidth + kPadding) + x)];
                if (x >= kWidth) {
                    EXPECT_EQ(pixel, kUntouched) << "padding at (" << x << ", " << y << ")";
                    continue;
                }
                // PixelAt counts y from the bottom and the loop counts rows from the top. The
                // mismatch does not matter here, as all visible pixels must have the same colour.
                EXPECT_EQ(PixelAt(surface.get(), x, y), (Rgba{0x10, 0x20, 0x30, 0x80}));
            }
    }
}

TEST(SdlPainter, EmptyTextDrawsNothing) {
    DrawList list;
    // An empty string has no picture to make, yet painting it has to pass without an error and
    // leave the background alone.
    list.Text("", {50, 50}, 16, colors::White);
    EXPECT_TRUE(InkBox(Render(list).get()).Empty());
}

TEST(TextCache, KeepsTextsInUseAndDropsTheRest) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    TtfSession ttf;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextCache cache(renderer.get(), Font());
    // Asked for in this frame and never again, so its age starts to count from here.
    ASSERT_TRUE(cache.Get("old", 12, colors::White, 0, TextAlign::Left));
    cache.EndFrame();
    for (int64_t frame = 0; frame < TextCache::kKeepFrames; ++frame) {
        const TextTexture* kept = cache.Get("kept", 12, colors::White, 0, TextAlign::Left);
        // The same pointer shows that the second request found the stored entry and made no new
        // one.
        EXPECT_EQ(kept, cache.Get("kept", 12, colors::White, 0, TextAlign::Left));  // one texture per text
        cache.Get("kept", 12, {1, 0, 0, 1}, 0, TextAlign::Left);                    // another colour: another
        // Alpha is not part of what tells entries apart, so a text can fade without a new texture
        // for every step.
        EXPECT_EQ(kept, cache.Get("kept", 12, {1, 1, 1, 0.3f}, 0, TextAlign::Left)) << "fading keeps it";
        // The three are "old" and "kept" in white and in red. The size still holds in the last
        // round; the EndFrame after it is the one that drops "old".
        EXPECT_EQ(cache.Size(), 3u);  // "old" is kept for the whole stretch
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 2u);
}

TEST(TtfFontMetrics, MeasureTextAsThePainterDrawsIt) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    TtfSession ttf;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    TextCache cache(renderer.get(), Font());
    TtfFontMetrics metrics(Font());
    for (const char* text : {"Hello", "Refund ", "100%", "W"}) {
        // The size is not a whole number, so the cache and the metrics must turn it into a font
        // size in the same way for the widths to be equal.
        const TextTexture* drawn = cache.Get(text, 20.4f, colors::White, 0, TextAlign::Left);
        ASSERT_TRUE(drawn);
        EXPECT_EQ(metrics.Width(text, 20.4f), static_cast<float>(drawn->width)) << text;
    }
    EXPECT_GT(metrics.Width("Refund ", 20), metrics.Width("Refund", 20)) << "a trailing space counts";
    EXPECT_EQ(metrics.Width("", 20), 0);
    EXPECT_GE(metrics.LineHeight(20), 20);
}

TEST(TextCache, ABadFontFileIsAnError) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32));
    TtfSession ttf;
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    // The error comes from the constructor, so a wrong path is noticed at once and not at the
    // first text drawn.
    EXPECT_THROW(TextCache(renderer.get(), "/no/such/font.ttf"), std::runtime_error);
}

TEST(Screenshot, WritesAPngThatReadsBack) {
    // The name differs from the one in the full-disk test, so the two cannot disturb each other
    // when run at the same time.
    std::string file = (std::filesystem::path(testing::TempDir()) / "screenshot-red-rect.png").string();
    DrawList list;
    list.FilledRect({10, 20}, {30, 40}, {1, 0, 0, 1});
    SaveScreenshot(list, kScreen, kBackground, Font(), file);

    SurfacePtr loaded(IMG_Load(file.c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A PNG may load in another pixel format, so it is brought to RGBA with 32 bits before it is
    // probed.
    SurfacePtr pixels = testing_support::AsRgba32(loaded.get());
    ASSERT_EQ(pixels->w, kScreen.x);
    ASSERT_EQ(pixels->h, kScreen.y);
    // The rect does not lie in the middle of the height, so a file written upside down would fail
    // these probes.
    ExpectPixels(pixels.get(), {{10, 20, kRed}, {29, 39, kRed}, {30, 39, kBackgroundPixel}, {10, 40, kBackgroundPixel},
                                {0, 0, kBackgroundPixel}});
    std::filesystem::remove(file);
}

TEST(Screenshot, UnwritableFileIsAnError) {
    DrawList list;
    EXPECT_THROW(SaveScreenshot(list, kScreen, kBackground, Font(), "/no/such/folder/out.png"), std::runtime_error);
}

TEST(Screenshot, AFullDiskIsAnErrorAndLeavesNoFile) {
    std::string file = (std::filesystem::path(testing::TempDir()) / "screenshot-full-disk.png").string();
    DrawList list;
    list.FilledRect({10, 20}, {30, 40}, {1, 0, 0, 1});
    bool failed = false;
    // The exception is caught inside the callback, so it does not pass through WithFullDisk, and
    // the flag carries the outcome out to the check below.
    ASSERT_TRUE(testing_support::WithFullDisk(64, [&] {
        try {
            SaveScreenshot(list, kScreen, kBackground, Font(), file);
        } catch (const std::runtime_error&) {
            failed = true;
        }
    }));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(std::filesystem::exists(file)) << "no cut-off picture";
}

TEST(FontFile, PrefersTheGivenFileAndNeverReturnsAMissingOne) {
    std::string font = Font();
    // A file that exists is returned as given, without looking for a better one.
    EXPECT_EQ(FindFontFile(font), font);
    auto fallback = FindFontFile("/no/such/font.ttf");
    // The fallback asks fontconfig through this program. Where it is not installed, the right
    // answer for a missing file is no font at all.
    if (!std::filesystem::exists("/usr/bin/fc-match")) {
        EXPECT_EQ(fallback, std::nullopt);
        return;
    }
    ASSERT_TRUE(fallback);  // fontconfig's best match for the family
    EXPECT_TRUE(std::filesystem::is_regular_file(*fallback)) << *fallback;
}
