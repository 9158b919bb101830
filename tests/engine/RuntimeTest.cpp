/*
 * Checks clocks, drawing, the camera and resource templates by stepping a TestRuntime a known
 * number of frames and reading back what came of it. Objects are made in t.scene(), t.Step() runs
 * their updates and draw calls, and t.backend holds the last presented draw list, read as
 * submitted through Items() or in drawing order through Sorted(). The expected numbers rest on a
 * frame of 1/64 s and a screen of 540 x 960 px.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Renderer.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::kFrame;
using testing_support::TestRuntime;

// Game time follows the time scale and real time does not: after 4 frames at scale 1 and 2 at
// scale 0, game time still stands at 4 frames while real time has reached 6.
TEST(Runtime, ClocksAndTimeScale) {
    TestRuntime t;
    t.Step(4);
    EXPECT_EQ(Time::FrameCount(), 4);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 4 * kFrame);
    Time::SetTimeScale(0);
    t.Step(2);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 4 * kFrame);
    EXPECT_DOUBLE_EQ(Time::RealTime(), 6 * kFrame);
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::UnscaledDeltaTime(), kFrame);
}

TEST(Runtime, FixedStepsFollowGameTime) {
    TestRuntime t;
    struct Counter : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    // A step of 1/32 s is exactly two frames of 1/64 s. Both are powers of two, so no rounding can
    // push a fixed step into a later frame and change the count.
    t.runtime.clock().fixedDeltaTime = 1.0f / 32.0f;
    auto* counter = t.scene().CreateGameObject("c")->AddComponent<Counter>();
    t.Step(8);  // 8/64 s = 4 fixed steps
    EXPECT_EQ(counter->fixed, 4);
}

TEST(Runtime, DrawsEnabledRenderersSortedByLayerThenDepth) {
    TestRuntime t;
    struct Box : Renderer {
        Color color;
        void Draw(DrawContext& context) override {
            glm::vec2 centre = context.WorldToScreen(transform().position());
            context.list.FilledRect(centre - 1.0f, centre + 1.0f, color, sortingLayer, transform().position().z);
        }
    };
    GameObject* camera = t.scene().CreateGameObject("Main Camera");
    camera->AddComponent<Camera>()->orthographicSize = 10;  // 960 px high: 48 px per unit
    auto add = [&](Color color, int layer, float z) {
        GameObject* object = t.scene().CreateGameObject("box");
        object->transform().SetPosition({1, 0, z});
        auto* box = object->AddComponent<Box>();
        box->color = color;
        box->sortingLayer = layer;
        return box;
    };
    Color near = Color::Rgb(0xFF0000), far = Color::Rgb(0x00FF00), top = Color::Rgb(0x0000FF);
    // Added in an order unlike the expected one, so the result must come from the sort: lower
    // layer first, then greater z first. The layer outranks depth, as top has the greatest z and
    // still comes last.
    add(top, 1, 5);
    add(near, 0, -1);
    add(far, 0, 3);
    add(Color::Rgb(0xFFFFFF), 0, 0)->SetEnabled(false);
    t.Step();
    auto sorted = t.backend.LastFrame().Sorted();
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[0]->color, far);
    EXPECT_EQ(sorted[1]->color, near);
    EXPECT_EQ(sorted[2]->color, top);
    // The box stands one unit right of the camera, so its centre is at 270 + 48 = 318, 480. It
    // reaches 1 px either way, which puts this corner at 317, 479.
    EXPECT_EQ(sorted[0]->min, glm::vec2(270 + 48 - 1, 480 - 1));
}

// Only active renderers are visited, always in the order they were made however often they come
// and go (pooled objects do all the time), and never once destroyed.
TEST(Runtime, DrawsActiveRenderersInTheOrderTheyWereMade) {
    TestRuntime t;
    struct Tag : Renderer {
        std::string name;
        void Draw(DrawContext& context) override { context.list.Text(name, {0, 0}, 10, colors::White); }
    };
    GameObject* parent = t.scene().CreateGameObject("parent");
    std::vector<Tag*> tags;
    for (std::string name : {"a", "b", "c", "d"}) {
        GameObject* object = t.scene().CreateGameObject(name, name == "b" || name == "c" ? parent : nullptr);
        tags.push_back(object->AddComponent<Tag>());
        tags.back()->name = name;
    }
    auto drawn = [&] {
        t.Step();
        std::string names;
        // Items() and not Sorted(), so that the string shows the order in which the renderers were
        // visited.
        for (const DrawItem& item : t.backend.LastFrame().Items()) names += t.backend.LastFrame().TextOf(item);
        return names;
    };
    EXPECT_EQ(drawn(), "abcd");
    tags[0]->SetEnabled(false);
    parent->SetActive(false);
    EXPECT_EQ(drawn(), "d");
    // They come back as b and c, then d, then a, yet must be drawn as abcd: the order of making
    // counts, not that of switching on.
    tags[3]->gameObject().SetActive(false);
    parent->SetActive(true);
    tags[3]->gameObject().SetActive(true);
    tags[0]->SetEnabled(true);
    EXPECT_EQ(drawn(), "abcd");
    Destroy(&tags[2]->gameObject());
    EXPECT_EQ(drawn(), "abd");
    tags[1]->SetEnabled(false);  // gone and back between two frames
    tags[1]->SetEnabled(true);
    EXPECT_EQ(drawn(), "abd");
    tags[1]->SetEnabled(false);
    EXPECT_EQ(drawn(), "ad");
    tags[1]->SetEnabled(true);
    tags[0]->SetEnabled(false);
    Destroy(&tags[0]->gameObject());  // gone, then destroyed before the list is read
    EXPECT_EQ(drawn(), "bd");
}

// The draw context works the camera's terms out once a frame: a camera moved or zoomed between
// frames must show in the next one, exactly as the camera itself maps points.
TEST(Runtime, EachFrameDrawsThroughTheCameraAsItIsThen) {
    TestRuntime t;
    struct Marker : Renderer {
        void Draw(DrawContext& context) override {
            context.list.Circle(context.WorldToScreen(transform().position()), context.Scale(), colors::White, true);
        }
    };
    EXPECT_TRUE(t.backend.LastFrame().Items().empty());  // nothing presented yet
    GameObject* eye = t.scene().CreateGameObject("Main Camera");
    auto* camera = eye->AddComponent<Camera>();
    GameObject* marked = t.scene().CreateGameObject("marked");
    marked->transform().SetPosition({1.5f, -2.25f, 0});
    marked->AddComponent<Marker>();
    struct Shot {
        glm::vec3 eyeAt;
        float size;
    };
    // The second shot changes just the position and the third just the size, so a stale copy of
    // either shows by itself. The scale is 96 px per unit at size 5 and 64 at 7.5.
    for (Shot shot : {Shot{{0, 0, -10}, 5}, Shot{{3.3f, -1.7f, -10}, 5}, Shot{{3.3f, -1.7f, -10}, 7.5f}}) {
        eye->transform().SetPosition(shot.eyeAt);
        camera->orthographicSize = shot.size;
        t.Step();
        ASSERT_EQ(t.backend.LastFrame().Items().size(), 1u);
        const DrawItem& drawn = t.backend.LastFrame().Items()[0];
        EXPECT_EQ(drawn.min, camera->WorldToScreenPoint(marked->transform().position(), t.backend.ScreenSize()));
        EXPECT_EQ(drawn.radius, camera->PixelsPerUnit(t.backend.ScreenSize()));
    }
}

TEST(Camera, ScreenAndWorldConvert) {
    TestRuntime t;
    GameObject* object = t.scene().CreateGameObject("Main Camera");
    object->transform().SetPosition({2, 3, -10});
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = 8;  // 60 px per unit at 960 px
    EXPECT_EQ(Camera::main(), camera);
    // The point is one unit right of and above the camera, hence 60 px from the middle on both
    // axes. Going back, screen 0, 0 lies 270 / 60 = 4.5 units left and 480 / 60 = 8 units below
    // it.
    glm::vec3 screen = camera->WorldToScreenPoint(glm::vec3(3, 4, 0));
    EXPECT_FLOAT_EQ(screen.x, 270 + 60);
    EXPECT_FLOAT_EQ(screen.y, 480 + 60);
    glm::vec3 world = camera->ScreenToWorldPoint(glm::vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(world.x, 2 - 4.5f);
    EXPECT_FLOAT_EQ(world.y, 3 - 8);
}

TEST(Resources, TemplatesBuildAndCarryData) {
    TestRuntime t;
    auto& resources = t.runtime.resources();
    resources.Register("UI/Popups/UIPausePopup", [](GameObject& root) { CreateGameObject("Panel", &root); },
                       {{"skeleton", "pause"}});
    testing_support::LogCapture logs;
    EXPECT_EQ(resources.Load("UI/Popups/Missing"), nullptr);
    EXPECT_TRUE(logs.Contains("UI/Popups/Missing"));
    const Template* popup = resources.Load("UI/Popups/UIPausePopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->data().at("skeleton"), "pause");
    GameObject* instance = Instantiate(*popup);
    // The name is the last part of the registered path, and the builder has already filled the
    // root when Instantiate returns.
    EXPECT_EQ(instance->name(), "UIPausePopup");
    EXPECT_NE(instance->transform().Find("Panel"), nullptr);
}

TEST(Runtime, ADrawIntervalDrawsOneFrameInThatManyWhileEveryFrameStillUpdates) {
    TestRuntime t;
    struct Counter : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto* counter = t.scene().CreateGameObject("c")->AddComponent<Counter>();
    t.runtime.SetDrawInterval(4);
    t.Step(8);
    EXPECT_EQ(t.backend.PresentedFrames(), 2);
    EXPECT_EQ(counter->updates, 8);
    t.runtime.SetDrawInterval(0);  // no interval: every frame
    t.Step(3);
    // The count runs on from the 2 frames presented before: 2 + 3 = 5.
    EXPECT_EQ(t.backend.PresentedFrames(), 5);
}
