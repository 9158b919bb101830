/*
 * Checks which draw items a SpriteRenderer produces for a frame, with the expected values worked
 * out in screen pixels. The fixture gives each test its own runtime and camera, scaled so that one
 * world unit is 48 px and screen y grows with world y. A test adds sprites, changes the renderer
 * or the transform, then steps one frame through Drawn() and reads the items back in drawing
 * order. Changes must therefore come before that call.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "support/DrawExtent.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
using testing_support::Extent;
using testing_support::ExtentOf;
using testing_support::VerticesOf;

struct SpriteTest : ::testing::Test {
    TestRuntime t;

    // orthographicSize is half the visible height, so 10 shows 20 units. The pixel figures in
    // these tests rest on it.
    SpriteTest() {
        // 960 px high over 20 units: 48 px per unit, the origin at the screen centre (270, 480).
        t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10;
    }
    SpriteRenderer* AddSprite(Sprite sprite, glm::vec3 position = {0, 0, 0}) {
        GameObject* object = t.scene().CreateGameObject("sprite");
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = MakeSprite(std::move(sprite));
        return renderer;
    }
    // The items belong to the backend's last frame, so finish with these pointers before stepping
    // again.
    std::vector<const DrawItem*> Drawn() {
        t.Step();
        return t.backend.LastFrame().Sorted();
    }
};
}  // namespace

TEST_F(SpriteTest, RectangleLandsAtItsPlaceInItsSizeAndTintedColour) {
    auto* renderer = AddSprite({.size = {2, 1}, .color = Color{0.5f, 1, 1, 1}}, {1, 2, 3});
    // The two colours multiply channel by channel: (0.5, 1, 1, 1) times (1, 0.5, 1, 0.5) gives
    // (0.5, 0.5, 1, 0.5).
    renderer->color = Color{1, 0.5f, 1, 0.5f};

    auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& body = *items[0];
    EXPECT_EQ(body.kind, PrimitiveKind::Mesh);
    EXPECT_EQ(body.z, 3);
    EXPECT_EQ(VerticesOf(body)[0].position, glm::vec2(270 + 48, 480 + 96));  // the fan's centre
    Extent extent = ExtentOf(body);
    EXPECT_FLOAT_EQ(extent.Size().x, 96);
    EXPECT_FLOAT_EQ(extent.Size().y, 48);
    EXPECT_EQ(VerticesOf(body)[0].color, (Color{0.5f, 0.5f, 1, 0.5f}));
}

// A sprite's shape is made once for every renderer that shows it; a sprite copied from it and
// changed shows its own size and outline.
TEST_F(SpriteTest, RenderersShareTheirSpritesShapeAndACopyChangedShowsItsOwn) {
    auto* first = AddSprite({.shape = LookShape::Hexagon, .size = {1, 1}, .outlineColor = colors::Black,
                             .outlineWidth = 0.25f});
    // Draws the first sprite before it is copied, so the copy comes from a sprite whose shape is
    // already in use and must not go on showing that shape.
    Drawn();
    Sprite bigger = *first->sprite;
    bigger.size = {2, 2};
    bigger.outlineWidth = 0.5f;
    auto* second = AddSprite(bigger, {4, 0, 0});
    auto* third = AddSprite({}, {-4, 0, 0});
    third->sprite = first->sprite;

    auto items = Drawn();
    ASSERT_EQ(items.size(), 6u);  // each an outline under its shape
    const DrawList& list = t.backend.LastFrame();
    ASSERT_NE(list.MeshOf(*items[0]), nullptr);
    EXPECT_EQ(list.MeshOf(*items[0]), list.MeshOf(*items[4])) << "one outline for both";
    EXPECT_EQ(list.MeshOf(*items[1]), list.MeshOf(*items[5])) << "one shape for both";
    auto width = [&](const DrawItem* item) { return ExtentOf(*item).Size().x; };
    // An outline adds its width on both sides: 1 + 2 * 0.25 = 1.5 units here, and 2 + 2 * 0.5 = 3
    // units for the bigger copy.
    EXPECT_NEAR(width(items[0]), 1.5f * 48, 0.01f);  // a hexagon is as wide as its box, corner to corner
    EXPECT_NEAR(width(items[1]), 48, 0.01f);
    EXPECT_NEAR(width(items[2]), 3 * 48, 0.01f);
    EXPECT_NEAR(width(items[3]), 2 * 48, 0.01f);
    EXPECT_FLOAT_EQ(width(items[4]), width(items[0]));
    EXPECT_FLOAT_EQ(ExtentOf(*items[4]).min.x, ExtentOf(*items[0]).min.x - 4 * 48);
}

TEST_F(SpriteTest, FollowsTheObjectsTurnAndItsParentsScale) {
    GameObject* parent = t.scene().CreateGameObject("parent");
    parent->transform().SetLocalScale({2, 2, 1});
    auto* renderer = AddSprite({.size = {2, 1}});
    // False keeps the local values, so the parent's scale takes effect: 2 by 1 units become 4 by
    // 2, or 192 by 96 px, and the quarter turn swaps width and height. Keeping the world placement
    // would cancel the scale.
    renderer->transform().SetParent(&parent->transform(), false);
    renderer->transform().SetLocalEulerAngles({0, 0, 90});

    Extent extent = ExtentOf(*Drawn()[0]);
    EXPECT_NEAR(extent.Size().x, 96, 0.01);
    EXPECT_NEAR(extent.Size().y, 192, 0.01);
}

struct FillCase {
    float fillAmount;
    float drawnFraction;  // of the width; 0: nothing drawn
};

class SpriteFillTest : public SpriteTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(SpriteFillTest, DrawsTheLeftPartOfTheWidth) {
    auto* renderer = AddSprite({.size = {2, 1}}, {0, 0, 0});
    renderer->fillAmount = GetParam().fillAmount;
    auto items = Drawn();
    if (GetParam().drawnFraction == 0) {
        EXPECT_TRUE(items.empty());
        return;
    }
    ASSERT_EQ(items.size(), 1u);
    Extent extent = ExtentOf(*items[0]);
    // The left edge stays at 222 px whatever the fill; a fill of 0.25 ends at 222 + 24 = 246.
    EXPECT_FLOAT_EQ(extent.min.x, 270 - 48);
    EXPECT_FLOAT_EQ(extent.Size().x, 96 * GetParam().drawnFraction);
    EXPECT_FLOAT_EQ(extent.Size().y, 48);
}

// Fills above 1 draw the full width; zero, negative and NaN fills draw nothing. NaN needs its own
// case because ordered comparisons with it are false, so a plain test for fill <= 0 would let it
// through.
INSTANTIATE_TEST_SUITE_P(Fills, SpriteFillTest,
                         ::testing::Values(FillCase{1, 1}, FillCase{0.5f, 0.5f}, FillCase{0.25f, 0.25f},
                                           FillCase{2, 1}, FillCase{0, 0}, FillCase{-1, 0},
                                           FillCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST_F(SpriteTest, FillCutsAShapeAtTheSameLine) {
    auto* renderer = AddSprite({.shape = LookShape::Circle, .size = {1, 1}});
    // The circle spans 246 to 294 px, so the cut falls at 246 + 12 = 258.
    renderer->fillAmount = 0.25f;
    const DrawItem& body = *Drawn()[0];
    Extent extent = ExtentOf(body);
    EXPECT_NEAR(extent.min.x, 270 - 24, 0.01);
    EXPECT_NEAR(extent.max.x, 270 - 12, 0.01);
    // The cut lies a quarter unit from the centre of a circle of radius one half, so the chord is
    // 2 * sqrt(0.25 - 0.0625) = sqrt(0.75) units, about 41.6 px. The 1 px tolerance leaves room
    // for a rim made of straight edges.
    EXPECT_NEAR(extent.Size().y, 48 * std::sqrt(0.75f), 1);  // the chord a quarter of the way across
}

TEST_F(SpriteTest, MirroredFillGrowsFromTheRight) {
    auto* renderer = AddSprite({.size = {2, 1}});
    renderer->flipX = true;
    // Mirrored, the right edge is the fixed one, and the quarter drawn runs from 294 to 318 px.
    renderer->fillAmount = 0.25f;
    Extent extent = ExtentOf(*Drawn()[0]);
    EXPECT_FLOAT_EQ(extent.max.x, 270 + 48);
    EXPECT_FLOAT_EQ(extent.Size().x, 24);
}

TEST_F(SpriteTest, RimGoesBehindTheBodyAndTheGlyphOnTop) {
    auto* renderer = AddSprite({.shape = LookShape::RoundedSquare,
                                .size = {1, 1},
                                .color = Color::Rgb(0x336699),
                                .outlineColor = Color::Rgb(0x112233),
                                .outlineWidth = 0.25f,
                                .glyph = "3",
                                .glyphColor = Color::Rgb(0xFFCC00),
                                .glyphHeight = 0.5f});
    // The renderer's alpha must reach the rim, the body and the glyph alike, so each expected
    // colour below carries 0.5.
    renderer->color = Color{1, 1, 1, 0.5f};

    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FLOAT_EQ(ExtentOf(*items[0]).Size().x, 72);  // 1 unit and a quarter on each side
    EXPECT_EQ(VerticesOf(*items[0])[0].color, Color::Rgb(0x112233, 0.5f));
    EXPECT_FLOAT_EQ(ExtentOf(*items[1]).Size().x, 48);
    EXPECT_EQ(VerticesOf(*items[1])[0].color, Color::Rgb(0x336699, 0.5f));
    EXPECT_EQ(items[2]->kind, PrimitiveKind::Text);
    EXPECT_EQ(t.backend.LastFrame().TextOf(*items[2]), "3");
    EXPECT_EQ(items[2]->align, TextAlign::Center);
    // Glyph height is in world units: 0.5 * 48 = 24 px.
    EXPECT_FLOAT_EQ(items[2]->fontSize, 24);
    EXPECT_EQ(items[2]->color, Color::Rgb(0xFFCC00, 0.5f));
}

TEST_F(SpriteTest, OrderWithinTheLayerComesBeforeDepth) {
    auto* far = AddSprite({.color = Color::Rgb(0x0000FF)}, {0, 0, 5});
    auto* near = AddSprite({.color = Color::Rgb(0x00FF00)}, {0, 0, -5});
    auto* upper = AddSprite({.color = Color::Rgb(0xFF0000)}, {0, 0, 9});
    // An order of 2 lifts the far sprite over the near one. The upper sprite has both the greatest
    // depth and the lowest order, so only its layer can put it last.
    far->sortingOrder = 2;
    upper->sortingLayer = 1;
    upper->sortingOrder = -10;
    (void)near;

    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(VerticesOf(*items[0])[0].color, Color::Rgb(0x00FF00));  // order 0, though nearest
    EXPECT_EQ(VerticesOf(*items[1])[0].color, Color::Rgb(0x0000FF));
    EXPECT_EQ(VerticesOf(*items[2])[0].color, Color::Rgb(0xFF0000));  // the higher layer
}

TEST_F(SpriteTest, ImageFillsTheSpritesBoxWithTheTint) {
    auto* renderer = AddSprite({.size = {2, 1}, .image = "Icons/Connector_LU"}, {0, 0, 1});
    renderer->color = Color::Rgb(0x808080);
    // An image is cut like a shape: half of 96 px leaves x from 222 to 270, at full height.
    renderer->fillAmount = 0.5f;
    auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kind, PrimitiveKind::Image);
    EXPECT_EQ(t.backend.LastFrame().TextOf(*items[0]), "Icons/Connector_LU");
    EXPECT_EQ(items[0]->min, glm::vec2(270 - 48, 480 - 24));
    EXPECT_EQ(items[0]->max, glm::vec2(270, 480 + 24));
    EXPECT_EQ(items[0]->color, Color::Rgb(0x808080));
}

TEST_F(SpriteTest, NothingWithoutASpriteOrWhileInactive) {
    auto* hidden = AddSprite({});
    hidden->gameObject().SetActive(false);
    AddSprite({})->sprite = nullptr;
    EXPECT_TRUE(Drawn().empty());
}
