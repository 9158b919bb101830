#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/Camera.h"
#include "engine/core/Time.h"
#include "support/DrawExtent.h"
#include "support/FakeSkeleton.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
using testing_support::Extent;
using testing_support::ExtentOf;
using testing_support::VerticesOf;

struct DrawingTest : ::testing::Test {
    TestRuntime t;
    SkeletonDataPtr data = testing_support::FakeSkeleton();

    DrawingTest() {
        // 960 px high over 20 units: 48 px per unit, the origin at the screen centre (270, 480).
        t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10;
    }
    template <class T>
    T* AddSkeleton(glm::vec3 position) {
        GameObject* object = t.scene().CreateGameObject("skeleton");
        object->transform().SetPosition(position);
        return object->AddComponentWith<T>([&](T& s) { s.skeletonData = data; });
    }
    std::vector<const DrawItem*> Drawn() { return t.backend.LastFrame().Sorted(); }
};
}  // namespace

TEST_F(DrawingTest, WorldSkeletonDrawsItsLookAtItsPlace) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({1, 2, 3});
    skeleton->transform().SetLocalScale({2, 1, 1});
    skeleton->tint = Color{1, 0.5f, 1, 0.5f};
    t.Step();

    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);  // body, accent, glyph
    const DrawItem& body = *items[0];
    EXPECT_EQ(body.kind, PrimitiveKind::Polygon);
    EXPECT_EQ(body.z, 3);
    EXPECT_EQ(VerticesOf(body)[0].position, glm::vec2(270 + 48, 480 + 96));
    Extent extent = ExtentOf(body);
    EXPECT_NEAR(extent.max.x - extent.min.x, 96, 1);  // 1 unit wide, doubled by the scale
    EXPECT_NEAR(extent.max.y - extent.min.y, 48 * 0.866f, 1);  // a flat-topped hexagon
    EXPECT_EQ(VerticesOf(body)[0].color, data->look.bodyColor * skeleton->tint);
    EXPECT_EQ(VerticesOf(*items[1])[0].color, data->look.accentColor * skeleton->tint);
    EXPECT_LT(ExtentOf(*items[1]).max.x, extent.max.x);
    EXPECT_EQ(items[2]->kind, PrimitiveKind::Text);
    EXPECT_EQ(t.backend.LastFrame().TextOf(*items[2]), "F");

    EXPECT_EQ(skeleton->boundsCenter(), glm::vec3(1, 2, 3));
    EXPECT_EQ(skeleton->boundsSize(), glm::vec3(2, 1, 0));
}

TEST_F(DrawingTest, PlayingAnimationMovesTheLookAndMirroringTurnsIt) {
    auto* right = AddSkeleton<SkeletonAnimation>({-2, 0, 0});
    auto* left = AddSkeleton<SkeletonAnimation>({2, 0, 0});
    left->transform().SetLocalScale({-1, 1, 1});
    right->state().SetAnimation(0, "attack", false);
    left->state().SetAnimation(0, "attack", false);
    t.StepSeconds(0.25f);  // the lunge at its furthest

    const auto& items = t.backend.LastFrame().Items();
    ASSERT_EQ(items.size(), 6u);
    float rightShift = VerticesOf(items[0])[0].position.x - (270 - 96);
    float leftShift = VerticesOf(items[3])[0].position.x - (270 + 96);
    EXPECT_GT(rightShift, 10);
    EXPECT_FLOAT_EQ(leftShift, -rightShift);
}

TEST_F(DrawingTest, AdvancesByScaledTimeAndOnlyWhileActive) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    TrackEntry* idle = skeleton->state().SetAnimation(0, "idle", true);
    t.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);

    skeleton->gameObject().SetActive(false);
    t.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);
    EXPECT_TRUE(Drawn().empty());

    skeleton->gameObject().SetActive(true);
    Time::SetTimeScale(0.5f);
    skeleton->state().SetTimeScale(0.5f);
    t.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);
}

TEST_F(DrawingTest, InitializeStartsOverFromOtherData) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    EXPECT_TRUE(skeleton->valid());
    skeleton->state().SetAnimation(0, "idle", true);
    skeleton->state().SetTimeScale(0);

    auto other = std::make_shared<SkeletonData>(*data);
    other->name = "Other";
    skeleton->skeletonData = other;
    skeleton->Initialize(false);  // already valid: left as it is
    EXPECT_EQ(skeleton->state().data()->name, "Fake");
    skeleton->Initialize(true);
    EXPECT_EQ(skeleton->state().data()->name, "Other");
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(skeleton->state().TimeScale(), 1);

    testing_support::LogCapture logs;
    skeleton->skeletonData = nullptr;
    skeleton->Initialize(true);
    EXPECT_FALSE(skeleton->valid());
    EXPECT_EQ(logs.lines.size(), 1u);
    t.Step();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawingTest, ClearStateReturnsToTheSetupPose) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    skeleton->state().SetAnimation(0, "attack", false);
    t.StepSeconds(0.25f);
    EXPECT_GT(skeleton->pose().offset.x, 0);
    skeleton->ClearState();
    EXPECT_EQ(skeleton->pose().offset, glm::vec2(0));
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    t.Step();
    EXPECT_EQ(VerticesOf(*Drawn()[0])[0].position, glm::vec2(270, 480));
}

TEST_F(DrawingTest, InterfaceSkeletonDrawsInScreenPixels) {
    auto* graphic = AddSkeleton<SkeletonGraphic>({100, 200, 0});
    graphic->pixelsPerUnit = 80;
    t.Step();
    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(VerticesOf(*items[0])[0].position, glm::vec2(100, 200));
    Extent extent = ExtentOf(*items[0]);
    EXPECT_NEAR(extent.max.x - extent.min.x, 80, 1);
}

TEST_F(DrawingTest, SortingOrderReachesEveryPartOfTheLook) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    skeleton->sortingOrder = 7;
    t.Step();
    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);
    for (const DrawItem* item : items) EXPECT_EQ(item->order, 7);
}
