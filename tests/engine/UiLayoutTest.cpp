/*
 * Checks where rectangles land on a 540 x 960 screen, in pixels with y growing upwards. Each test
 * builds a scene, sets anchors, pivot, position and size through RectTransform, and compares the
 * screen rectangle with numbers worked out by hand. Most read it straight after a setter, with no
 * frame run between; the root canvas test runs a frame after each change of scaler or screen,
 * because the canvas is fitted during the frame.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/ui/CanvasScaler.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// Compares edge by edge, so a failure shows which side is off. The checks don't stop the test: the
// other edges and the later rows of a table are still tried, and the text tells them apart.
void ExpectRect(const Rect& got, glm::vec2 min, glm::vec2 max, const std::string& what) {
    EXPECT_NEAR(got.xMin(), min.x, 1e-3) << what;
    EXPECT_NEAR(got.yMin(), min.y, 1e-3) << what;
    EXPECT_NEAR(got.xMax(), max.x, 1e-3) << what;
    EXPECT_NEAR(got.yMax(), max.y, 1e-3) << what;
}

// One row of the table: the five values given to the child, then the lower left and upper right
// corners it must get on screen.
struct Layout {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 screenMin, screenMax;
};

// The parent is 400 x 200 at the centre of a 540 x 960 screen: it spans (70, 380) to (470, 580).
const Layout kLayouts[] = {
    {"pinned at the centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {220, 455}, {320, 505}},
    {"pinned to the lower left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {80, 400}, {180, 450}},
    {"pinned to the upper right by its own upper right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50},
     {365, 525}, {465, 575}},
    {"pivot at the left edge", {.5f, .5f}, {.5f, .5f}, {0, .5f}, {0, 0}, {100, 50}, {270, 455}, {370, 505}},
    {"stretched over the parent", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {70, 380}, {470, 580}},
    {"stretched, less a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -10}, {80, 385}, {460, 575}},
    {"stretched, moved", {0, 0}, {1, 1}, {.5f, .5f}, {15, -5}, {0, 0}, {85, 375}, {485, 575}},
    {"a band along the top", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 30}, {70, 550}, {470, 580}},
    {"the right half", {.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {270, 380}, {470, 580}},
};

}  // namespace

// The anchors pick a box within the parent, sizeDelta is added to that box's size, and
// anchoredPosition moves the pivot away from the anchors. For the upper right row the anchor is
// (470, 580), so the pivot lands at (465, 575) and a 100 x 50 size puts the lower left at (365,
// 525). For the margin row the size is 400 - 20 by 200 - 10, which is 380 x 190 about the centre.
TEST(UiLayout, RectanglesPlaceByAnchorsPivotPositionAndSize) {
    UiScene ui;
    GameObject& parent = ui.Place("Parent", ui.root(), {270, 480}, {400, 200});
    for (const Layout& l : kLayouts) {
        // The place and size given here don't matter, as the setters below replace them both.
        GameObject& child = ui.Place(l.name, parent, {0, 0}, {0, 0});
        auto& rect = *child.GetComponent<RectTransform>();
        rect.SetAnchors(l.anchorMin, l.anchorMax);
        rect.SetPivot(l.pivot);
        rect.SetSizeDelta(l.sizeDelta);
        rect.SetAnchoredPosition(l.anchoredPosition);
        ExpectRect(rect.ScreenRect(), l.screenMin, l.screenMax, l.name);
        // The position must read back exactly as set, whatever the anchors and pivot are.
        EXPECT_EQ(rect.anchoredPosition(), l.anchoredPosition) << l.name;
        EXPECT_TRUE(rect.ContainsScreenPoint((l.screenMin + l.screenMax) / 2.0f)) << l.name;
        EXPECT_TRUE(rect.ContainsScreenPoint(l.screenMin)) << l.name << ": edges count";
        // Half a pixel out on both axes is enough to miss, while the corner itself was a hit.
        EXPECT_FALSE(rect.ContainsScreenPoint(l.screenMin - glm::vec2(0.5f))) << l.name;
    }
}

// The local rectangle has the pivot as its origin and holds its lower left corner and its size.
// With the pivot a quarter along and at the top, that corner is at -0.25 * 80 = -20 and -1 * 40 =
// -40. The place on screen plays no part.
TEST(UiLayout, LocalRectIsRelativeToThePivot) {
    UiScene ui;
    auto& rect = *ui.Place("Box", ui.root(), {100, 100}, {80, 40}).GetComponent<RectTransform>();
    rect.SetPivot({0.25f, 1});
    Rect local = rect.rect();
    EXPECT_EQ(local, (Rect{-20, -40, 80, 40}));
}

// Only the parent is changed after the set-up, so the new rectangles of the children and the
// grandchild must come from their anchors alone.
TEST(UiLayout, ChildrenKeepTheirAnchoredPlacesWhenTheParentChanges) {
    UiScene ui;
    auto& parent = *ui.Place("Parent", ui.root(), {270, 480}, {400, 200}).GetComponent<RectTransform>();
    auto& corner = *ui.Place("Corner", parent.gameObject(), {0, 0}, {20, 20}).GetComponent<RectTransform>();
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    // Its size and place come from the parent once stretched, which gives the grandchild below a
    // parent whose own size is derived.
    auto& fill = *ui.Place("Fill", parent.gameObject(), {0, 0}, {0, 0}).GetComponent<RectTransform>();
    fill.StretchToParent();
    auto& inner = *ui.Place("Inner", fill.gameObject(), {0, 0}, {10, 10}).GetComponent<RectTransform>();
    inner.SetAnchors({0, 0}, {0, 0});
    inner.SetPivot({0, 0});
    inner.SetAnchoredPosition({0, 0});

    parent.SetSizeDelta({200, 100});  // shrinks about its centre: (170, 430) to (370, 530)
    ExpectRect(corner.ScreenRect(), {350, 510}, {370, 530}, "the corner follows the upper right");
    ExpectRect(fill.ScreenRect(), {170, 430}, {370, 530}, "the stretched child covers the parent");
    ExpectRect(inner.ScreenRect(), {170, 430}, {180, 440}, "a grandchild follows its stretched parent");

    parent.SetPivot({0, 0});  // the parent's pivot stays put, so the parent moves
    ExpectRect(parent.ScreenRect(), {270, 480}, {470, 580}, "parent after the pivot change");
    // The parent's upper right is now (470, 580), and the 20 x 20 corner box hangs from it by its
    // own upper right.
    ExpectRect(corner.ScreenRect(), {450, 560}, {470, 580}, "the corner after the pivot change");
}

// Writing to the transform and writing to the rectangle must agree. The canvas centre is (270,
// 480), so moving to (300, 200) reads back as 300 - 270 = 30 and 200 - 480 = -280.
TEST(UiLayout, MovingTheTransformMovesTheRectangle) {
    UiScene ui;
    auto& rect = *ui.Place("Box", ui.root(), {100, 100}, {40, 40}).GetComponent<RectTransform>();
    rect.transform().SetPosition({300, 200, 0});
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, -280)) << "anchored to the canvas centre";
    rect.transform().SetLocalScale({2, 2, 1});
    ExpectRect(rect.ScreenRect(), {260, 160}, {340, 240}, "scaled about the pivot");
    // Inside only because of the scale: unscaled, the box would end at (320, 220).
    EXPECT_TRUE(rect.ContainsScreenPoint({335, 235}));
    // A zero scale can't be inverted to bring a screen point into local space, so this case needs
    // an answer of its own.
    rect.transform().SetLocalScale({0, 0, 0});
    EXPECT_FALSE(rect.ContainsScreenPoint({300, 200})) << "scaled to nothing covers no point";
    // Back to full scale first, or the turned box below would still cover nothing.
    rect.transform().SetLocalScale({1, 1, 1});
    rect.SetSizeDelta({100, 20});
    // Unturned, the 100 x 20 box spans x 250 to 350 and y 190 to 210. Turned, it spans x 290 to
    // 310 and y 150 to 250, so (300, 245) comes in and (345, 200) drops out.
    rect.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(rect.ContainsScreenPoint({300, 245})) << "turned a quarter, the long side stands up";
    EXPECT_FALSE(rect.ContainsScreenPoint({345, 200}));
}

// A new parent leaves the child where it is on screen and rewrites its anchored position instead.
// Measured from the centre of B, (120, 130) becomes 120 - 400 = -280 and 130 - 700 = -570.
TEST(UiLayout, ReparentingKeepsTheScreenPlace) {
    UiScene ui;
    GameObject& a = ui.Place("A", ui.root(), {100, 100}, {100, 100});
    GameObject& b = ui.Place("B", ui.root(), {400, 700}, {100, 100});
    auto& child = *ui.Place("Child", a, {120, 130}, {10, 10}).GetComponent<RectTransform>();
    child.transform().SetParent(&b.transform());
    ExpectRect(child.ScreenRect(), {115, 125}, {125, 135}, "same place on screen");
    EXPECT_EQ(child.anchoredPosition(), glm::vec2(-280, -570));
}

// A match of 0 follows the width, 1 the height, and values between blend the two.
struct Scaling {
    glm::vec2 screen, reference;
    float match;
    float scale;
};

// Blending the logarithms makes twice as wide and half as tall cancel out. For 2000 x 1000 against
// 1000 x 1000 the logarithms to base 2 are 1 and 0, halfway is 0.5, and 2^0.5 is 1.414; a plain
// average would give 1.5. An empty screen has no logarithm and must give 1.
TEST(UiLayout, CanvasScalerMatchesWidthOrHeightInLogSpace) {
    const Scaling cases[] = {
        {{1080, 1920}, {1080, 1920}, 0, 1},
        {{540, 960}, {1080, 1920}, 0, 0.5f},
        {{540, 960}, {1080, 1920}, 1, 0.5f},
        {{1536, 2048}, {1080, 1920}, 0, 1536.0f / 1080},
        {{1536, 2048}, {1080, 1920}, 1, 2048.0f / 1920},
        {{1000, 1000}, {1000, 4000}, 0.5f, 0.5f},  // 2^lerp(0, -2, 0.5)
        {{2000, 1000}, {1000, 1000}, 0.5f, 1.41421356f},
        {{0, 0}, {1080, 1920}, 0, 1},
    };
    UiScene ui;
    auto* scaler = ui.root().AddComponent<CanvasScaler>();
    // One scaler serves all rows, since the factor depends on its two fields and the size passed
    // in, not on the scene's own screen.
    for (const Scaling& c : cases) {
        scaler->referenceResolution = c.reference;
        scaler->matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler->ScaleFactorFor(c.screen), c.scale, 1e-5)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST(UiLayout, RootCanvasFitsTheScreenThroughItsScaler) {
    UiScene ui;
    auto* scaler = ui.root().AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};
    // The canvas takes its size and scale from the scaler during a frame, so nothing can be
    // measured before this.
    ui.Step();
    auto& canvasRect = *ui.root().GetComponent<RectTransform>();
    EXPECT_EQ(canvasRect.size(), glm::vec2(1080, 1920));
    ExpectRect(canvasRect.ScreenRect(), {0, 0}, {540, 960}, "the canvas covers the screen");

    auto& badge = *ui.Place("Badge", ui.root(), {0, 0}, {100, 100}).GetComponent<RectTransform>();
    badge.SetAnchors({1, 1}, {1, 1});
    badge.SetPivot({1, 1});
    badge.SetAnchoredPosition({-20, -20});
    // At a scale of 0.5 the 20 unit margin is 10 pixels and the 100 unit badge is 50, hence 540 -
    // 10 = 530 and 530 - 50 = 480.
    ExpectRect(badge.ScreenRect(), {480, 900}, {530, 950}, "layout units are half pixels");

    ui.backend.SetScreenSize({960, 540});  // turned to landscape
    ui.Step();
    // The match was left at its default, which follows the width: 960 / 1080 is about 0.889, where
    // the height would give 540 / 1920, about 0.281.
    EXPECT_NEAR(ui.root().transform().localScale().x, 960.0f / 1080, 1e-5);
    Rect onScreen = badge.ScreenRect();
    EXPECT_NEAR(onScreen.xMax(), 960 - 20 * 960.0f / 1080, 1e-3) << "still at the upper right";
    EXPECT_NEAR(onScreen.yMax(), 540 - 20 * 960.0f / 1080, 1e-3);
}
