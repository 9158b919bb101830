/*
 * Steps skeleton components through whole frames and checks the draw list that comes out:
 * positions in pixels, colours, sorting order and which layers are present. The fixture supplies a
 * runtime, a camera and one set of skeleton data; a test adds skeletons, sets animations on their
 * state and steps time, which moves the pose that the next frame draws. The two LookLayers tests
 * leave the scene out and call DrawLook directly with a pose and options of their own.
 */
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

// The camera maps a world point (x, y) to pixel (270 + 48x, 480 + 48y), y up, so (1, 2) lands on
// (318, 576). The expected pixel values in the world skeleton tests are worked out from this.
struct DrawingTest : ::testing::Test {
    TestRuntime t;
    SkeletonDataPtr data = testing_support::FakeSkeleton();

    DrawingTest() {
        // 960 px high over 20 units: 48 px per unit, the origin at the screen centre (270, 480).
        t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10;
    }
    // Takes whatever the fixture's data member holds at the moment of the call, so a test that
    // wants other data replaces the member first. The data is set while the component is being
    // added, and the skeleton is valid right afterwards without a call to Initialize.
    template <class T>
    T* AddSkeleton(glm::vec3 position) {
        GameObject* object = t.scene().CreateGameObject("skeleton");
        object->transform().SetPosition(position);
        return object->AddComponentWith<T>([&](T& s) { s.skeletonData = data; });
    }
    // Points into the last frame's list, so ask again after each step.
    std::vector<const DrawItem*> Drawn() { return t.backend.LastFrame().Sorted(); }
};
}  // namespace

TEST_F(DrawingTest, WorldSkeletonDrawsItsLookAtItsPlace) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({1, 2, 3});
    skeleton->transform().SetLocalScale({2, 1, 1});
    skeleton->tint = Color{1, 0.5f, 1, 0.5f};
    t.Step();

    auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);  // every layer in one mesh
    const DrawItem& look = *items[0];
    EXPECT_EQ(look.kind, PrimitiveKind::Mesh);
    EXPECT_EQ(look.z, 3);
    // The centre is at 270 + 48 = 318 and the width is 2 x 48 = 96, which gives 270 to 366. The
    // height keeps its scale of 1 and stays 48.
    Extent extent = ExtentOf(look);
    EXPECT_NEAR(extent.min.x, 270 + 48 - 48, 0.01f);  // 1 unit wide, doubled by the scale
    EXPECT_NEAR(extent.max.x, 270 + 48 + 48, 0.01f);
    EXPECT_NEAR(extent.max.y - extent.min.y, 48, 0.01f);
    // Vertices follow the order of the layers, so the first belongs to layer 0 and the last to
    // layer 2. The tint multiplies each layer's own colour, alpha included.
    EXPECT_EQ(VerticesOf(look).front().color, data->look.layers[0].color * skeleton->tint);
    EXPECT_EQ(VerticesOf(look).back().color, data->look.layers[2].color * skeleton->tint);

    // Bounds are in world units, not pixels: the scale doubles the width to 2, and the look is
    // flat, so its depth is 0.
    EXPECT_EQ(skeleton->boundsCenter(), glm::vec3(1, 2, 3));
    EXPECT_EQ(skeleton->boundsSize(), glm::vec3(2, 1, 0));
}

TEST_F(DrawingTest, PlayingAnimationMovesTheLookAndMirroringTurnsIt) {
    auto* right = AddSkeleton<SkeletonAnimation>({-2, 0, 0});
    auto* left = AddSkeleton<SkeletonAnimation>({2, 0, 0});
    left->transform().SetLocalScale({-1, 1, 1});
    right->state().SetAnimation(0, "attack", false);
    left->state().SetAnimation(0, "attack", false);
    t.StepSeconds(0.25f);  // the strike, on the attack's event

    // Read unsorted, in the order the skeletons were added: the right-facing one first.
    const auto& items = t.backend.LastFrame().Items();
    ASSERT_EQ(items.size(), 2u);
    auto middle = [](const DrawItem& item) {
        Extent extent = ExtentOf(item);
        return (extent.min.x + extent.max.x) / 2;
    };
    // Subtracts where each centre rests, 2 units or 96 px either side of 270: 174 and 366.
    float rightShift = middle(items[0]) - (270 - 96);
    float leftShift = middle(items[1]) - (270 + 96);
    // Without this lower bound the mirror check would also pass if neither skeleton moved, as 0
    // equals -0.
    EXPECT_GT(rightShift, 3);
    EXPECT_NEAR(leftShift, -rightShift, 0.01f);
}

TEST_F(DrawingTest, AdvancesByScaledTimeAndOnlyWhileActive) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    TrackEntry* idle = skeleton->state().SetAnimation(0, "idle", true);
    t.StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);

    skeleton->gameObject().SetActive(false);
    // A second passes while the object is inactive, yet the track stays at 0.25. The same entry
    // carries on after reactivation, so hiding a skeleton does not reset its state.
    t.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.25f);
    EXPECT_TRUE(Drawn().empty());

    skeleton->gameObject().SetActive(true);
    Time::SetTimeScale(0.5f);
    skeleton->state().SetTimeScale(0.5f);
    // The global scale and the state's own multiply: 1 s x 0.5 x 0.5 adds 0.25 to the 0.25 already
    // played.
    t.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.5f);
}

TEST_F(DrawingTest, InitializeStartsOverFromOtherData) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    EXPECT_TRUE(skeleton->valid());
    skeleton->state().SetAnimation(0, "idle", true);
    // Set away from its default so that the later check for 1 shows a fresh state.
    skeleton->state().SetTimeScale(0);

    // A copy that differs in name alone; the name tells which data the state was built from.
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
    // Without data a forced start drops the old state, logs one line and leaves the skeleton
    // invalid; the step that follows must draw nothing and not fail.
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
    // Takes effect at once, with no frame in between: the strike's offset is gone and the track is
    // empty.
    skeleton->ClearState();
    EXPECT_EQ(skeleton->pose().offset, glm::vec2(0));
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
    t.Step();
    EXPECT_EQ(VerticesOf(*Drawn()[0])[0].position, glm::vec2(270 - 24, 480 - 24));  // the body's lower left
}

TEST_F(DrawingTest, InterfaceSkeletonDrawsInScreenPixels) {
    auto* graphic = AddSkeleton<SkeletonGraphic>({100, 200, 0});
    graphic->pixelsPerUnit = 80;
    t.Step();
    auto items = Drawn();
    ASSERT_EQ(items.size(), 1u);
    // The position is taken as pixels and does not pass through the camera. At 80 px per unit the
    // unit-wide body reaches 40 px each way from (100, 200), so its lower left is (60, 160).
    EXPECT_EQ(VerticesOf(*items[0])[0].position, glm::vec2(100 - 40, 200 - 40));
    Extent extent = ExtentOf(*items[0]);
    EXPECT_NEAR(extent.max.x - extent.min.x, 80, 1);
}

TEST_F(DrawingTest, SortingOrderReachesEveryPartOfTheLook) {
    auto* skeleton = AddSkeleton<SkeletonAnimation>({0, 0, 0});
    skeleton->sortingOrder = 7;
    t.Step();
    auto items = Drawn();
    // All layers sit in one mesh, so this single item's order covers the whole look.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->order, 7);
}

// Skeletons sharing their data share the meshes of their looks, one for each set of layers that
// shows, and each frame draws the set its own animation and level show.
TEST_F(DrawingTest, SkeletonsOfOneDataDrawTheLayersTheirAnimationAndLevelShow) {
    // The layers are changed on a copy that becomes the fixture's data before either skeleton is
    // added, so both share it from the start.
    auto shared = std::make_shared<SkeletonData>(*data);
    shared->look.layers[1].shownIn = {"shock"};  // the head
    // Bit n - 1 stands for level n, so 0b110 shows the arm at levels 2 and 3 and hides it at 1.
    shared->look.layers[2].levels = 0b110;       // the arm, once merged
    data = shared;
    auto* one = AddSkeleton<SkeletonAnimation>({-2, 0, 0});
    auto* other = AddSkeleton<SkeletonAnimation>({2, 0, 0});
    auto pointsOf = [&](int item) { return VerticesOf(t.backend.LastFrame().Items()[item]).size(); };
    // A shown layer adds as many vertices as its outline has points, so a mesh's vertex count can
    // be checked as a sum of layers.
    const size_t body = data->look.layers[0].outline.size(), head = data->look.layers[1].outline.size(),
                 arm = data->look.layers[2].outline.size();
    t.Step();
    EXPECT_EQ(pointsOf(0), body);
    const DrawList& list = t.backend.LastFrame();
    // Checked first, because two missing meshes would compare equal below.
    ASSERT_NE(list.MeshOf(list.Items()[0]), nullptr);
    EXPECT_EQ(list.MeshOf(list.Items()[0]), list.MeshOf(list.Items()[1])) << "one mesh for both";

    // The two skeletons now need different sets: the animation brings in the head for one, the
    // level the arm for the other. Neither change may show on the skeleton beside it, although
    // they share their data.
    one->state().SetAnimation(0, "shock", true);
    other->level = 2;
    t.Step();
    EXPECT_EQ(pointsOf(0), body + head);
    EXPECT_EQ(pointsOf(1), body + arm);

    // Leaving the animation takes the head away again, while level 2 and the animation together
    // show all three layers.
    one->state().SetAnimation(0, "idle", true);
    other->state().SetAnimation(0, "shock", true);
    t.Step();
    EXPECT_EQ(pointsOf(0), body);
    EXPECT_EQ(pointsOf(1), body + head + arm);
}

TEST(LookLayers, EachLayerShowsAtItsLevelsAndInItsAnimations) {
    struct Case {
        unsigned levels;
        std::vector<std::string> shownIn, hiddenIn;
        int level;
        const char* animation;
        bool shown;
    };
    // An empty shownIn puts no limit on the animation, and a name in hiddenIn hides the layer
    // during that animation. A level past the last bit is held to the last one: level 5 tests bit
    // 2 of 0b100 and shows.
    const Case cases[] = {
        {0b001, {}, {}, 1, "", true},           {0b001, {}, {}, 2, "", false},  // replaced once merged
        {0b110, {}, {}, 1, "", false},          {0b110, {}, {}, 3, "", true},
        {0b100, {}, {}, 5, "", true},           // beyond the last level: as the last
        {~0u, {"shock"}, {}, 1, "shock", true}, {~0u, {"shock"}, {}, 1, "idle", false},
        {~0u, {}, {"shock"}, 1, "shock", false}, {~0u, {}, {"shock"}, 1, "", true},
    };
    for (const Case& c : cases) {
        SkeletonLook look = testing_support::SquaresLook(colors::White, colors::Black);
        // Cut down to one layer, so that whether the mesh has vertices answers for that layer
        // alone.
        look.layers.resize(1);
        look.layers[0].levels = c.levels;
        look.layers[0].shownIn = c.shownIn;
        look.layers[0].hiddenIn = c.hiddenIn;
        DrawList list;
        DrawLook(list, look, SkeletonPose{}, {.centre = {50, 50}, .size = {40, 40}}, colors::White,
                 {.level = c.level, .animation = c.animation});
        // A hidden layer still leaves an item in the list, with an empty mesh; that is why the
        // check below looks at vertices and not at the number of items.
        ASSERT_EQ(list.Items().size(), 1u);
        EXPECT_EQ(!VerticesOf(list, list.Items()[0]).empty(), c.shown) << c.levels << " at level " << c.level << " in \""
                                                              << c.animation << "\"";
    }
}

TEST(LookLayers, TheWeaponFollowsTheFrontArmAndAFlashLightsTheLookUp) {
    SkeletonLook look = testing_support::SquaresLook(Color::Rgb(0x204080), Color::Rgb(0x204080));
    look.layers[2].part = LookPart::Weapon;  // the arm square, held as a weapon
    SkeletonPose pose;
    pose.Part(LookPart::ArmFront).rotation = 90;  // the arm's pivot is (0.3, 0)
    DrawList list;
    // The weapon gets no rotation of its own in the pose, so any turn it shows comes from the
    // front arm. At 100 px per unit the arm's pivot lies at (30, 0).
    DrawLook(list, look, pose, {.centre = {0, 0}, .size = {100, 100}}, colors::White, {.flash = 1});
    auto vertices = VerticesOf(list, list.Items()[0]);
    // The weapon's lower right corner (45, -10), turned a quarter about (30, 0), lies at (40, 15).
    glm::vec2 corner = vertices[vertices.size() - 3].position;
    // The corner is (15, -10) from the pivot; a quarter turn counterclockwise makes that (10, 15),
    // and adding the pivot gives (40, 15). The last four vertices are the weapon's, and the third
    // from the end is its lower right.
    EXPECT_NEAR(corner.x, 40, 0.01f);
    EXPECT_NEAR(corner.y, 15, 0.01f);
    EXPECT_EQ(vertices.front().color, colors::White) << "fully flashed";
}
