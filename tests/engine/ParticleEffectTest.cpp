#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Canvas.h"
#include "support/TestRuntime.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
// 32 frames of 1/64 s.
constexpr float kLifetime = 0.5f;

struct ParticleTest : ::testing::Test {
    TestRuntime t;

    ParticleTest() { t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10; }
    ParticleEffect* AddEffect(bool loop = false, float delay = 0, GameObject* parent = nullptr) {
        GameObject* object = t.scene().CreateGameObject("fx", parent);
        return object->AddComponentWith<ParticleEffect>([&](ParticleEffect& fx) {
            fx.playOnAwake = false;
            fx.loop = loop;
            fx.startDelay = delay;
            fx.startLifetime = kLifetime;
            fx.count = 6;
            fx.color = Color{1, 0.8f, 0.2f, 1};
        });
    }
    size_t DrawnItems() { return t.backend.LastFrame().Items().size(); }
};
}  // namespace

TEST_F(ParticleTest, ABurstLastsItsLifetimeThenTheEffectEnds) {
    auto* fx = AddEffect();
    EXPECT_FALSE(fx->IsAlive());
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    t.Step(31);
    EXPECT_TRUE(fx->IsAlive());
    EXPECT_EQ(DrawnItems(), 7u);  // the glow and six sparkles
    t.Step();
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(DrawnItems(), 0u);
}

TEST_F(ParticleTest, TheFirstBurstWaitsForTheDelay) {
    auto* fx = AddEffect(false, 0.25f);
    fx->Play();
    t.Step(15);
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(DrawnItems(), 0u);
    t.Step();
    EXPECT_GT(DrawnItems(), 0u);
    t.Step(31);
    EXPECT_TRUE(fx->IsAlive());
    t.Step();
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleTest, LoopingGoesOnUntilStoppedThenTheBurstInFlightFades) {
    auto* fx = AddEffect(true);
    fx->Play();
    t.Step(32 * 3 + 8);
    EXPECT_TRUE(fx->isPlaying());
    fx->Stop();
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->IsAlive());
    t.Step(23);
    EXPECT_TRUE(fx->IsAlive());
    t.Step();
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_EQ(DrawnItems(), 0u);
}

TEST_F(ParticleTest, ClearRemovesTheBurstInFlight) {
    auto* once = AddEffect();
    once->Play();
    t.Step(4);
    once->Clear();
    EXPECT_FALSE(once->IsAlive());

    auto* looping = AddEffect(true);
    looping->Play();
    t.Step(4);
    looping->Clear();
    EXPECT_TRUE(looping->isPlaying());  // the emission goes on with a fresh burst
    t.Step();
    EXPECT_TRUE(looping->IsAlive());
}

TEST_F(ParticleTest, SparklesFlyOutAndFade) {
    auto* fx = AddEffect();
    fx->transform().SetPosition({1, 1, 0});
    fx->Play();
    auto sparkle = [&] {
        // Item 0 is the glow; item 1 the first sparkle, whose fan starts at its centre.
        const DrawItem& item = t.backend.LastFrame().Items().at(1);
        return item.vertices[0];
    };
    glm::vec2 centre(270 + 48, 480 + 48);
    t.Step(4);
    DrawVertex early = sparkle();
    t.Step(20);
    DrawVertex late = sparkle();
    EXPECT_GT(glm::distance(late.position, centre), glm::distance(early.position, centre));
    EXPECT_LT(late.color.a, early.color.a);
    EXPECT_EQ(late.color.r, 1);
}

TEST_F(ParticleTest, IsAliveAsksTheEffectsBelowWhenToldTo) {
    auto* parent = AddEffect();
    auto* child = AddEffect(false, 0, &parent->gameObject());
    child->Play();
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(ParticleTest, PlaysOnAwakeWhenShownAndHoldsNothingWhenHidden) {
    GameObject* object = t.scene().CreateGameObject("fx");
    object->SetActive(false);
    auto* fx = object->AddComponentWith<ParticleEffect>([](ParticleEffect& e) { e.loop = true; });
    EXPECT_FALSE(fx->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    object->SetActive(false);
    EXPECT_FALSE(fx->IsAlive(false));
}

TEST(ParticleEffectOnACanvas, IsDrawnOnceByTheCanvasAtItsScreenPointInLayoutUnits) {
    testing_support::UiScene ui;
    ui.canvas->scaleFactor = 2;  // two pixels per layout unit
    ui.Step();
    GameObject& holder = ui.Place("Holder", ui.root(), {100, 200}, {10, 10});
    auto* fx = holder.AddComponentWith<ParticleEffect>([](ParticleEffect& e) {
        e.playOnAwake = false;
        e.startLifetime = kLifetime;
        e.count = 6;
        e.radius = 40;
    });
    fx->Play();
    ui.Step(16);  // halfway: the glow has reached 3/4 of the radius

    const auto& items = ui.backend.LastFrame().Items();
    ASSERT_EQ(items.size(), 7u);  // not drawn a second time as a world effect
    EXPECT_EQ(items[0].layer, Canvas::kBaseLayer);
    EXPECT_EQ(items[0].min, glm::vec2(100, 200));
    EXPECT_FLOAT_EQ(items[0].radius, 40 * 0.75f * 2);
}
