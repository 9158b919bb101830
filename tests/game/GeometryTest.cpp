/*
 * Checks the geometry helpers and the small input and bar components against worked numbers. The
 * pure helpers run through tables of cases, with a trace naming the failing case where the values
 * alone would not. The components live in a test scene and are driven by stepping frames and by
 * simulated pointer events, so the expected values depend on how many frames have passed since the
 * last update or move. The bar and pad fixtures build their objects once per test, and the tests
 * then read the state those objects publish.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Common/AABBValidator.h"
#include "Scripts/Common/BoundsExtensions.h"
#include "Scripts/Common/Quadrangle.h"
#include "Scripts/Common/QuadrangleBounds.h"
#include "Scripts/Common/SpriteBar.h"
#include "Scripts/Common/TouchButton.h"
#include "Scripts/Common/TouchPad.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/TestRuntime.h"
#include "support/UiScene.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(AABBValidator, FloatAndBoxChecks) {
    struct Case {
        float value;
        bool valid;
    };
    // The largest and lowest floats are still finite and so count as valid; only the infinities
    // and NaN are refused.
    for (Case c : {Case{0, true}, Case{std::numeric_limits<float>::max(), true},
                   Case{std::numeric_limits<float>::lowest(), true}, Case{kInf, false}, Case{-kInf, false},
                   Case{kNaN, false}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AABBValidator::IsFloatValid(c.value), c.valid);
        // The bad value in any one component spoils the vector and the box.
        for (int axis = 0; axis < 3; ++axis) {
            glm::vec3 v{1, 2, 3};
            v[axis] = c.value;
            EXPECT_EQ(AABBValidator::IsVector3Valid(v), c.valid);
            // The value under test goes into the centre only; the check after the loop covers a
            // bad size.
            EXPECT_EQ(AABBValidator::IsAABBValid(Bounds{v, {1, 1, 1}}), c.valid);
        }
    }
    EXPECT_FALSE(AABBValidator::IsAABBValid(Bounds{{0, 0, 0}, {1, kNaN, 1}}));
}

TEST(AABBValidator, RectTransformChecksRectPositionAndInheritedScale) {
    testing_support::TestRuntime rt;
    // A null pointer is an accepted argument and counts as not valid.
    EXPECT_FALSE(AABBValidator::IsRectTransformAABBValid(nullptr));

    engine::GameObject* parent = rt.scene().CreateGameObject("Parent");
    auto* rect = rt.scene().CreateGameObject("Rect", parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({100, 50});
    EXPECT_TRUE(AABBValidator::IsRectTransformAABBValid(rect));

    parent->transform().SetLocalScale({kInf, 1, 1});  // only the world scale sees the parent's
    EXPECT_FALSE(AABBValidator::IsRectTransformAABBValid(rect));
    // The parent's scale is put back first, otherwise the next check would fail on the scale and
    // say nothing about the NaN size.
    parent->transform().SetLocalScale({1, 1, 1});
    rect->SetSizeDelta({kNaN, 50});
    EXPECT_FALSE(AABBValidator::IsRectTransformAABBValid(rect));
}

// Compares with a tolerance because rotated values pass through sine and cosine and seldom come
// out exact.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

TEST(BoundsExtensions, CornersInOrder) {
    // Bounds takes a centre and a full size, so this box runs from (0, 0, 0) to (2, 4, 6). In the
    // corner index bit 0 picks the x side, bit 1 the y side and bit 2 the z side: index 5 is (2,
    // 0, 6).
    auto corners = BoundsExtensions::GetBoundsCorners(Bounds{{1, 2, 3}, {2, 4, 6}});
    const glm::vec3 expected[8] = {{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0},
                                   {0, 0, 6}, {2, 0, 6}, {0, 4, 6}, {2, 4, 6}};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(corners[i], expected[i]) << i;
}

TEST(BoundsExtensions, RotateBounds) {
    const Bounds box{{5, 3, 1}, {2, 1, 4}};
    struct Case {
        float angle;
        // Without a pivot the box turns about its own centre, which therefore stays at (5, 3, 1).
        std::optional<glm::vec3> pivot;
        Bounds expected;
    };
    // The result is the upright box around the turned one. At 45 degrees its width is 2 cos 45 + 1
    // sin 45, about 2.12, and its height is the same. A quarter turn merely swaps 2 and 1, and the
    // z size never changes.
    const float diagonal = 3 * std::sqrt(0.5f);  // (2 + 1) / sqrt 2
    for (const Case& c : {
             Case{0, {}, box},
             Case{90, {}, Bounds{{5, 3, 1}, {1, 2, 4}}},
             Case{-90, {}, Bounds{{5, 3, 1}, {1, 2, 4}}},
             Case{45, {}, Bounds{{5, 3, 1}, {diagonal, diagonal, 4}}},
             // About the origin the centre is carried round as well: (5, 3) turns to (-3, 5).
             Case{90, glm::vec3{0}, Bounds{{-3, 5, 1}, {1, 2, 4}}},
         }) {
        SCOPED_TRACE(c.angle);
        Bounds turned = BoundsExtensions::RotateBounds(box, c.angle, c.pivot);
        ExpectNear(turned.center, c.expected.center);
        ExpectNear(turned.size, c.expected.size);
    }
}

TEST(Quadrangle, DiamondFromCentre) {
    // The corners lie one unit from the centre along each axis.
    Quadrangle diamond({2, -1});
    EXPECT_EQ(diamond.up, glm::vec2(2, 0));
    EXPECT_EQ(diamond.down, glm::vec2(2, -2));
    EXPECT_EQ(diamond.left, glm::vec2(1, -1));
    EXPECT_EQ(diamond.right, glm::vec2(3, -1));
}

TEST(Quadrangle, Containment) {
    struct Case {
        glm::vec2 centre;
        glm::vec2 point;
        bool inside;
    };
    // A point is inside when the x and y distances from the centre add up to less than 1: (0.5,
    // 0.4) gives 0.9 and is in, (0.9, 0.9) gives 1.8 and is out although each distance alone is
    // below 1. For the centre (10, 20) the distances are 0.4 and 0.3.
    for (const Case& c : {
             Case{{0, 0}, {0, 0}, true},
             Case{{0, 0}, {0.2f, 0.2f}, true},
             Case{{0, 0}, {0.5f, 0.4f}, true},
             Case{{0, 0}, {-0.3f, -0.6f}, true},
             Case{{0, 0}, {0.9f, 0.9f}, false},
             Case{{0, 0}, {2, 0}, false},
             Case{{0, 0}, {0, -1.5f}, false},
             Case{{10, 20}, {10.4f, 19.7f}, true},
             Case{{10, 20}, {0, 0}, false},
         }) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(Quadrangle(c.centre).IsContains(c.point), c.inside);
    }
}

TEST(Quadrangle, SegmentTests) {
    struct Case {
        glm::vec2 a, b, c, d;
        bool crosses;
    };
    // In the fourth case the second segment runs down x = 1 and stops at y = 0.5, while the first
    // lies on y = 0, so only their extensions meet.
    for (const Case& c : {
             Case{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},        // an X
             Case{{0, 0}, {1, 0}, {0, 1}, {1, 1}, false},       // parallel
             Case{{0, 0}, {1, 1}, {2, 0}, {3, -5}, false},      // apart
             Case{{0, 0}, {2, 0}, {1, 1}, {1, 0.5f}, false},    // would meet beyond the second's end
             Case{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false},       // collinear overlap: strict tests miss it
         }) {
        EXPECT_EQ(Quadrangle::LineSegmentsIntersect(c.a, c.b, c.c, c.d), c.crosses);
        EXPECT_EQ(Quadrangle::LineSegmentsIntersect(c.c, c.d, c.a, c.b), c.crosses);  // symmetric
    }

    Quadrangle diamond({0, 0});
    // Only crossings of an edge count. This line leaves through the upper right edge at (0.5,
    // 0.5), whereas a segment wholly inside touches no edge and gives false.
    EXPECT_TRUE(diamond.CheckLineIntersectWithShape({0, 0}, {5, 5}));    // from inside out
    // The height of 0.1 keeps the line off the left and right corners, which lie at y = 0.
    EXPECT_TRUE(diamond.CheckLineIntersectWithShape({-5, 0.1f}, {5, 0.1f}));  // straight through
    EXPECT_FALSE(diamond.CheckLineIntersectWithShape({0, 0}, {0.1f, 0.1f}));  // wholly inside
    EXPECT_FALSE(diamond.CheckLineIntersectWithShape({2, 2}, {3, 5}));        // wholly outside
    EXPECT_FALSE(diamond.IsIntersect(Bounds{{0, 0, 0}, {1, 1, 1}}));
}

TEST(QuadrangleBounds, ResetPutsTheDiamondAroundTheObject) {
    testing_support::TestRuntime rt;
    auto* bounds = rt.scene().CreateGameObject("Area")->AddComponent<QuadrangleBounds>();
    // The diamond is flat, so the z position of 9 plays no part in the corners.
    bounds->transform().SetPosition({4, -2, 9});
    bounds->Reset();
    EXPECT_EQ(bounds->quadrangle.up, glm::vec2(4, -1));
    EXPECT_EQ(bounds->quadrangle.right, glm::vec2(5, -2));
}

// A bar with a fill and a trailing bar under it, the trailing bar waiting half a second.
struct Bar : testing::Test {
    // The runtime is declared first because the initialisers of the objects below create them in
    // its scene.
    testing_support::TestRuntime rt;
    engine::GameObject* object = rt.scene().CreateGameObject("Bar");
    engine::GameObject* fill = rt.scene().CreateGameObject("Fill", object);
    engine::GameObject* trail = rt.scene().CreateGameObject("Trail", object);
    SpriteBar* bar = object->AddComponent<SpriteBar>();

    void SetUp() override {
        bar->fillbar = fill;
        bar->shrinkBar = trail;
        bar->shrinkTime = 0.5f;
        // Three different values show which axes a call touches: x starts away from full so that
        // filling is visible, while y and z should keep 2 and 5.
        fill->transform().SetLocalScale({0.3f, 2, 5});
        bar->Initialize();
    }
    float FillX() const { return fill->transform().localScale().x; }
    float TrailX() const { return trail->transform().localScale().x; }
};

TEST_F(Bar, InitializeFillsAndHides) {
    EXPECT_EQ(fill->transform().localScale(), glm::vec3(1, 2, 5));
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(Bar, AmountsAndTheYScale) {
    struct Case {
        float amount;
        bool scaleY;
        glm::vec3 scale;
    };
    // A negative amount and NaN both end as 0. With scaleY the amount is written to y as well, so
    // 0.4 gives (0.4, 0.4, 5); z is left alone.
    for (Case c : {Case{0.4f, false, {0.4f, 2, 5}}, Case{0.4f, true, {0.4f, 0.4f, 5}}, Case{-2, false, {0, 2, 5}},
                   Case{kNaN, false, {0, 2, 5}}, Case{kNaN, true, {0, 0, 5}}}) {
        // Each pass starts from the same scale, since a pass with scaleY overwrites y.
        fill->transform().SetLocalScale({1, 2, 5});
        bar->scaleY = c.scaleY;
        bar->UpdateBar(c.amount);
        EXPECT_EQ(fill->transform().localScale(), c.scale) << c.amount << " " << c.scaleY;
        // Initialize has hidden the bar, and an update is what shows it again.
        EXPECT_TRUE(object->activeSelf());
    }
}

TEST_F(Bar, HidesThreeSecondsAfterTheLastUpdate) {
    bar->UpdateBar(0.5f);
    rt.StepSeconds(2);
    bar->UpdateBar(0.4f);  // restarts the wait
    // This is 4.5 seconds after the first update but only 2.5 after the second, so the bar must
    // still show. The next 0.6 makes it 3.1 and hides it.
    rt.StepSeconds(2.5f);
    EXPECT_TRUE(object->activeSelf());
    rt.StepSeconds(0.6f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(Bar, TrailFollowsAfterItsWaitByATenthOfTheGapAFrame) {
    bar->UpdateBar(0.5f);  // trail still at full
    rt.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(TrailX(), 1);
    rt.Step();  // the wait is spent: the first step of following
    // The gap of 0.5 closes by a tenth, 0.05, to 0.95. The next frame takes a tenth of the
    // remaining 0.45, which gives 0.905, so the steps shrink as the trail nears the fill.
    EXPECT_FLOAT_EQ(TrailX(), 0.95f);
    rt.Step();
    EXPECT_FLOAT_EQ(TrailX(), 0.905f);
    bar->UpdateBar(0.2f);  // restarts the trailing wait too
    // Ten frames fall within the renewed wait, so the trail holds still while the fill has already
    // jumped to 0.2.
    rt.Step(10);
    EXPECT_FLOAT_EQ(TrailX(), 0.905f);
    EXPECT_FLOAT_EQ(FillX(), 0.2f);
}

TEST_F(Bar, WithoutATrailOnlyTheHideRuns) {
    // An empty handle is a permitted state: updating and hiding must both work without a trail.
    bar->shrinkBar = {};
    bar->UpdateBar(0.5f);
    rt.StepSeconds(3.1f);
    EXPECT_FALSE(object->activeSelf());
}

TEST(TouchButton, PressIsReadOnceAndHeldUntilRelease) {
    testing_support::UiScene ui;
    engine::Image& image = ui.Box("Button", ui.root(), {100, 100}, {80, 80});
    auto* button = image.gameObject().AddComponent<TouchButton>();
    std::vector<std::string> events;
    button->OnPressDown.Add([&](engine::PointerEventData& e) { events.push_back("down " + std::to_string(e.pointerId)); });
    button->OnPressUp.Add([&](engine::PointerEventData& e) { events.push_back("up " + std::to_string(e.pointerId)); });

    ui.Down({100, 100}, 1);
    // Reading GetButtonDown uses up the press, so the second read is false. GetButton leaves the
    // state alone and stays true across frames until the release.
    EXPECT_TRUE(button->GetButtonDown());
    EXPECT_FALSE(button->GetButtonDown());
    EXPECT_TRUE(button->GetButton());
    ui.Step(3);
    EXPECT_TRUE(button->GetButton());
    ui.Up({100, 100}, 1);
    EXPECT_FALSE(button->GetButton());
    EXPECT_EQ(events, (std::vector<std::string>{"down 1", "up 1"}));

    ui.Down({100, 100}, 1);
    // The press has not been read yet, so the reset must drop both the pending press and the held
    // state.
    button->ResetButton();
    EXPECT_FALSE(button->GetButtonDown());
    EXPECT_FALSE(button->GetButton());
    // The three entries are down, up and the second down.
    EXPECT_EQ(events.size(), 3u);  // the reset raises nothing

    button->SetActive(false);
    EXPECT_FALSE(image.gameObject().activeSelf());
}

struct Pad : testing::Test {
    testing_support::UiScene ui;
    TouchPad* pad = nullptr;
    int downs = 0, ups = 0;

    // Movement is scaled by 3000 / (screen width + height).
    float Scale() {
        glm::ivec2 screen = ui.runtime.ScreenSize();
        return 3000.0f / static_cast<float>(screen.x + screen.y);
    }
    // Frames one at a time up to the fixed step that takes in the finger at `at` (at most one per frame).
    void StepUntilSeen(glm::vec2 at) {
        // Movement is taken in on fixed steps, which need not fall on each frame, so the wait is
        // open but bounded. It ends at the first match, before a later fixed step could set the
        // direction back to zero.
        for (int i = 0; i < 8 && pad->center != at; ++i) ui.Step();
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(pad->center, at);
    }
    void SetUp() override {
        engine::Image& image = ui.Box("Pad", ui.root(), {300, 300}, {400, 400});
        pad = image.gameObject().AddComponent<TouchPad>();
        // These events are static, so they belong to the class and not to this one pad.
        TouchPad::onPointerDown.Add([this] { ++downs; });
        TouchPad::onPointerUp.Add([this] { ++ups; });
    }
};

TEST_F(Pad, PublishesTheDragDirectionAndClearsItOnRelease) {
    ui.Down({300, 300});
    EXPECT_TRUE(pad->isDragging);
    EXPECT_EQ(downs, 1);
    ui.Move({330, 260});
    StepUntilSeen({330, 260});
    // The finger moved by (30, -40), a length of 50, so the unit direction is (0.6, -0.8). delta
    // keeps the distance instead, scaled to the screen size.
    EXPECT_NEAR(TouchPad::direction.x, 0.6f, 1e-5f);
    EXPECT_NEAR(TouchPad::direction.y, -0.8f, 1e-5f);
    EXPECT_EQ(pad->_direction, TouchPad::direction);
    EXPECT_NEAR(pad->delta.x, 30 * Scale(), 1e-3f);

    ui.Step(2);  // a further fixed step: the finger has not moved since, so no direction
    EXPECT_EQ(TouchPad::direction, glm::vec2(0));

    ui.Move({340, 260});
    StepUntilSeen({340, 260});
    // Measured from the last position taken in, the move is (10, 0) and the direction (1, 0).
    // Measured from the press it would be (40, -40) and x would be about 0.71.
    EXPECT_NEAR(TouchPad::direction.x, 1, 1e-5f);
    ui.Up({340, 260});
    EXPECT_FALSE(pad->isDragging);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(TouchPad::direction, glm::vec2(0));
    EXPECT_EQ(pad->_direction, glm::vec2(0));
    EXPECT_EQ(pad->delta, glm::vec2(0));
}

TEST_F(Pad, APointerIdBeyondTheTouchListIsNotFollowed) {
    ui.Down({300, 300}, 3);  // the only touch sits at list index 0
    // The pad keeps the id of the press but uses it as an index into the touches. With one touch,
    // index 3 is out of range, so the move is ignored and the centre stays at the press point.
    EXPECT_EQ(pad->id, 3);
    ui.Move({400, 300}, 3);
    ui.Step(4);
    EXPECT_EQ(TouchPad::direction, glm::vec2(0));
    EXPECT_EQ(pad->center, glm::vec2(300, 300));
}

TEST_F(Pad, ResetClearsTheMovement) {
    ui.Down({300, 300});
    ui.Move({400, 300});
    StepUntilSeen({400, 300});
    // Without a direction in place first, the zero checks after the reset would prove nothing.
    ASSERT_NE(TouchPad::direction, glm::vec2(0));
    pad->ResetTouchPad();
    EXPECT_EQ(TouchPad::direction, glm::vec2(0));
    EXPECT_EQ(pad->_direction, glm::vec2(0));
    EXPECT_EQ(pad->delta, glm::vec2(0));
}

}  // namespace
