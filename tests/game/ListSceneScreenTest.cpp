/*
 * Exercises the StaticFunction helpers for lists, layers, rotation, scrolling, screen shape and
 * pointer, and the SelfRotate component. The list tests need no engine; the others bring up a
 * TestRuntime or a UiScene and read the result from transforms, the log or a callback count.
 * Random helpers are judged by what holds on every run, by counts over many runs, or by repeated
 * tries. Helpers that work over time are driven by stepping the scene.
 */
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/StaticFunction.h"
#include "Scripts/Extensions/SelfRotate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/TestRuntime.h"
#include "support/UiScene.h"

using testing_support::TestRuntime;

namespace {

TEST(StaticFunctionShuffle, ShortListsStayAndOrdersComeUpEvenly) {
    std::vector<int> empty;
    StaticFunction::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    StaticFunction::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});

    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 6000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list{1, 2, 3};
        StaticFunction::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry, and the loop below would miss it; so all 3! = 6
    // must be present first.
    ASSERT_EQ(seen.size(), 6u);
    // Each order is expected 1000 times. The deviation is sqrt(6000 * 1/6 * 5/6), about 29, so 150
    // is hardly ever exceeded by chance, while a biased shuffle is.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, kRuns / 6, 150);  // about 5 sigma
}

TEST(StaticFunctionShuffle, WorksOnFixedArraysAndKeepsTheElements) {
    // An array cannot grow or shrink, so this also shows that the shuffle works in place.
    std::array<std::string, 5> names{"a", "b", "c", "d", "e"};
    StaticFunction::Shuffle(names);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::array<std::string, 5>{"a", "b", "c", "d", "e"}));
}

TEST(StaticFunctionSwap, CountsBelowOneAndEmptyListsChangeNothing) {
    // The count is taken as a number of swaps, so a negative one must run none.
    for (int count : {0, -3}) {
        std::vector<int> list{1, 2, 3, 4};
        StaticFunction::SwapRandomElements(list, count);
        EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    }
    std::vector<int> empty;
    StaticFunction::SwapRandomElements(empty, 5);  // nothing to draw from: no failure
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{9};
    // With one element there is no other place to go, whatever the count.
    StaticFunction::SwapRandomElements(one, 5);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(StaticFunctionSwap, SwapsKeepTheElementsAndMoveSome) {
    bool moved = false;
    // Three random swaps may undo each other and leave the list in order, so one unchanged result
    // proves nothing. Up to 20 tries are made, stopping at the first that moved something.
    for (int run = 0; run < 20 && !moved; ++run) {
        std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
        StaticFunction::SwapRandomElements(list, 3);
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        moved = list != sorted;
    }
    EXPECT_TRUE(moved);
}

TEST(StaticFunctionLayer, WholeTreeTakesTheLayer) {
    TestRuntime rt;
    engine::GameObject* root = rt.scene().CreateGameObject("Root");
    engine::GameObject* child = rt.scene().CreateGameObject("Child", root);
    engine::GameObject* grandchild = rt.scene().CreateGameObject("Grandchild", child);
    engine::GameObject* sibling = rt.scene().CreateGameObject("Sibling", root);
    engine::GameObject* outside = rt.scene().CreateGameObject("Outside");
    StaticFunction::ChangeLayerRecursive(root->transform(), 5);
    for (engine::GameObject* object : {root, child, grandchild, sibling}) EXPECT_EQ(object->layer(), 5);
    // An object beside the root keeps layer 0, so the change goes down the tree and not across the
    // scene.
    EXPECT_EQ(outside->layer(), 0);
}

// A parent turned by 30 about the vertical axis, with a child set off to its side, so a helper
// that confused the parent's position or axes with the child's would give a different answer.
struct Facing : testing::Test {
    TestRuntime rt;
    engine::GameObject* parent = rt.scene().CreateGameObject("Parent");
    engine::GameObject* child = rt.scene().CreateGameObject("Child", parent);
    engine::GameObject* target = rt.scene().CreateGameObject("Target");

    void SetUp() override {
        parent->transform().SetEulerAngles({0, 30, 0});
        child->transform().SetLocalPosition({1, 0, 0});
    }
    // Applies a rotation to the +z axis, the forward direction, so that results can be compared as
    // directions.
    glm::vec3 Forward(glm::quat rotation) const { return rotation * glm::vec3(0, 0, 1); }
};

TEST_F(Facing, TargetAheadGivesTheParentsOwnRotation) {
    target->transform().SetPosition(child->transform().position() + child->transform().forward() * 4.0f);
    glm::quat result = StaticFunction::RotateParentToTarget(parent->transform(), child->transform(), target->transform());
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1.
    EXPECT_GT(std::abs(glm::dot(result, parent->transform().rotation())), 0.99999f);
}

TEST_F(Facing, TurnsForwardTowardTheTargetAcrossTheGroundAndChangesNothing) {
    // Behind and above the child: the height is left out of the turn.
    target->transform().SetPosition(child->transform().position() - child->transform().forward() * 3.0f +
                                    glm::vec3(0, 7, 0));
    glm::quat before = parent->transform().rotation();
    glm::quat result = StaticFunction::RotateParentToTarget(parent->transform(), child->transform(), target->transform());
    // The helper only returns the rotation; applying it to the parent is left to the caller.
    EXPECT_EQ(parent->transform().rotation(), before);
    glm::vec3 want = -child->transform().forward();
    glm::vec3 got = Forward(result);
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    // The target is 7 up, yet the new forward stays level; a turn that took in the height would
    // tilt it.
    EXPECT_NEAR(got.y, 0, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(Facing, LogsBothRotationsWhenTheDebugGateIsOpen) {
    testing_support::LogCapture log;
    // The gate is static and shared by the whole program, so the test closes it again below,
    // before the next tests run.
    DebugSystem::enableDebug = true;
    target->transform().SetPosition({5, 0, 5});
    StaticFunction::RotateParentToTarget(parent->transform(), child->transform(), target->transform());
    EXPECT_TRUE(log.Contains("Required Rotation: "));
    EXPECT_TRUE(log.Contains("Target Rotation Needed: "));
    DebugSystem::enableDebug = false;
    // Drops the lines of the first call, so that what is left can only come from the call with the
    // gate closed.
    log.lines.clear();
    StaticFunction::RotateParentToTarget(parent->transform(), child->transform(), target->transform());
    EXPECT_TRUE(log.lines.empty());
}

// A horizontal scroll view: viewport 400 wide, content 1000 wide, its left edge at the viewport's.
struct Scrolling : testing::Test {
    testing_support::UiScene ui;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    engine::RectTransform* item = nullptr;

    void SetUp() override {
        engine::GameObject& view = ui.Place("View", ui.root(), {270, 480}, {400, 200});
        engine::GameObject& contentObject = ui.Place("Content", view, {270, 480}, {1000, 200});
        content = contentObject.GetComponent<engine::RectTransform>();
        // Anchored and pivoted at the viewport's left edge, so an x of 0 lines the two left edges
        // up and scrolling to the right makes x negative.
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({1000, 200});
        content->SetAnchoredPosition({0, 0});
        item = ui.Place("Item", contentObject, {0, 0}, {100, 100}).GetComponent<engine::RectTransform>();
        scroll = view.AddComponent<engine::ScrollRect>();
        scroll->content = content;
        // Scrolling is horizontal only, so the content's y has to stay as it was.
        scroll->vertical = false;
    }
};

TEST_F(Scrolling, AtOnceClampsToTheContentAndCallsBack) {
    struct Case {
        float itemX;
        float delay;
        float contentX;
    };
    // The target is the item's x less half the viewport, 200, kept between 0 and the content's
    // width of 1000. Item 500 gives -300, item 100 would give +100 and is held at 0, item 1800
    // would give -1600 and is held at -1000. Delays of 0, 0.01 and -1 all take effect at once.
    for (Case c : {Case{500, 0, -300}, Case{100, 0.01f, 0}, Case{1800, -1, -1000}}) {
        SCOPED_TRACE(c.itemX);
        item->SetAnchoredPosition({c.itemX, 0});
        // Starts off zero on both axes: x has to be replaced rather than added to, and y has to
        // survive.
        content->SetAnchoredPosition({-50, 7});
        int calls = 0;
        StaticFunction::ScrollToIndex(*item, *scroll, c.delay, [&] { ++calls; });
        EXPECT_EQ(calls, 1);
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.contentX);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, 7);
    }
    StaticFunction::ScrollToIndex(*item, *scroll, 0);  // no callback given
}

TEST_F(Scrolling, TweensOverTheDelayThenCallsBack) {
    item->SetAnchoredPosition({600, 0});
    int calls = 0;
    StaticFunction::ScrollToIndex(*item, *scroll, 0.5f, [&] { ++calls; });
    // A real delay changes nothing within the call itself; the content moves and the callback runs
    // only as the scene is stepped.
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
    ui.StepSeconds(0.25f);
    EXPECT_EQ(calls, 0);
    EXPECT_LT(content->anchoredPosition().x, 0);
    // 0.25 + 0.3 s is just past the 0.5 s delay. The content ends at -(600 - 200) = -400, and the
    // callback has run exactly once.
    ui.StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(content->anchoredPosition().x, -400, 1e-3f);
}

TEST(StaticFunctionScreen, RatioAgainstSixteenNinths) {
    TestRuntime rt;
    struct Case {
        glm::ivec2 size;
        float ratio;
    };
    // A screen of no width (a minimised window) gives 0 rather than an infinite ratio.
    for (Case c : {Case{{1080, 1920}, 0}, Case{{1080, 2400}, 0.4444444f}, Case{{1920, 1080}, 0.5625f - 1.7777778f},
                   Case{{0, 1920}, 0}}) {
        rt.backend.SetScreenSize(c.size);
        // The value is height / width - 16/9: 2400 / 1080 is 2.2222, less 1.7778 leaves 0.4444. A
        // screen wider than it is tall gives a negative value.
        EXPECT_NEAR(StaticFunction::DistanceRatioScreen(), c.ratio, 1e-5f) << c.size.x << "x" << c.size.y;
    }
}

TEST(StaticFunctionPointer, OverAnInterfaceElementOnlyWhenOneIsUnderTheMouse) {
    testing_support::UiScene ui;
    ui.Box("Box", ui.root(), {100, 100}, {50, 50});
    // The helper takes no position, so the pointer is moved first, beyond the 50 by 50 box and
    // then to its centre.
    ui.Send(engine::PointerEvent::Type::Move, {400, 400});
    EXPECT_FALSE(StaticFunction::IsPointerOverUIObject());
    ui.Send(engine::PointerEvent::Type::Move, {100, 100});
    EXPECT_TRUE(StaticFunction::IsPointerOverUIObject());
}

TEST(SelfRotate, HalfATurnPerSecondByDefaultAndIgnoresNothingButTimeScale) {
    TestRuntime rt;
    auto* spinner = rt.scene().CreateGameObject("Spinner")->AddComponent<SelfRotate>();
    EXPECT_FLOAT_EQ(spinner->rotateSpeed, 180);
    // 64 steps are one second, which at 180 degrees a second turns the object's right side to the
    // left.
    rt.Step(64);
    glm::vec3 right = spinner->transform().rotation() * glm::vec3(1, 0, 0);
    EXPECT_NEAR(right.x, -1, 1e-4f);
    EXPECT_NEAR(right.y, 0, 1e-3f);
    spinner->rotateSpeed = 90;
    rt.Step(32);  // a further 45 degrees
    right = spinner->transform().rotation() * glm::vec3(1, 0, 0);
    // 180 + 45 = 225 degrees about z, whose cosine and sine are both -sqrt(0.5).
    EXPECT_NEAR(right.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(right.y, -std::sqrt(0.5f), 1e-3f);
}

}  // namespace

TEST_F(Scrolling, AViewWithoutContentScrollsNothing) {
    // Only the scroll view's reference is cleared; the fixture's own pointer still leads to the
    // content, so its position can be read below.
    scroll->content = nullptr;
    int calls = 0;
    StaticFunction::ScrollToIndex(*item, *scroll, 0, [&] { ++calls; });
    // Here the callback is not run either, unlike a scroll that finds its content already in
    // place.
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}
