/*
 * Plays ParticleEffects frame by frame and checks their state and what they draw, first in the
 * world and then under a UI canvas. Play starts the emission, which may first wait for its delay,
 * and each burst lasts for the lifetime. isPlaying tells whether emission goes on, while IsAlive
 * stays true until the last burst has faded. Timing is exact because a frame is 1/64 s, so
 * lifetimes and delays are whole numbers of frames. Items are read from the last frame drawn, so a
 * step must come before each look at them.
 */
#include <algorithm>
#include <utility>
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

    // A half height of 10 units on a 960 pixel screen gives 960 / 20 = 48 pixels a unit, which the
    // expected positions below rely on.
    ParticleTest() { t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10; }
    ParticleEffect* AddEffect(bool loop = false, float delay = 0, GameObject* parent = nullptr) {
        GameObject* object = t.scene().CreateGameObject("fx", parent);
        // The fields are set inside the callback so that playOnAwake is already false when the
        // component wakes; the tests need an effect that is idle until they call Play.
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
    // 31 / 64 s is just short of the 0.5 s lifetime, and the next step reaches it exactly. The two
    // checks together pin the end to a single frame.
    t.Step(31);
    EXPECT_TRUE(fx->IsAlive());
    EXPECT_EQ(DrawnItems(), 1u);  // the glow and six sparkles, one item
    t.Step();
    EXPECT_FALSE(fx->IsAlive());
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(DrawnItems(), 0u);
}

TEST_F(ParticleTest, TheFirstBurstWaitsForTheDelay) {
    auto* fx = AddEffect(false, 0.25f);
    fx->Play();
    // The delay of 0.25 s is 16 frames. After 15 the effect counts as playing but draws nothing;
    // the 16th starts the burst, which ends 32 frames later, at frame 48.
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
    // Three whole bursts of 32 frames and 8 frames of a fourth, so 24 frames of it remain after
    // Stop: still alive after 23, gone after one more.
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
    // Checked without a step: a single burst that is cleared leaves nothing to wait for, so the
    // effect ends at once.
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
    // Returns copies of the item and its ring, because the next steps draw new frames and the
    // early burst must outlast them. The effect at (1, 1) is expected one unit, 48 pixels, from
    // the centre on both axes.
    auto burst = [&] {
        const DrawList& list = t.backend.LastFrame();
        const DrawItem& item = list.Items().at(0);
        EXPECT_EQ(item.kind, PrimitiveKind::Sparkles);
        EXPECT_EQ(item.min, glm::vec2(270 + 48, 480 + 48));
        return std::pair(item, *list.SparklesOf(item));
    };
    // The samples are 4 and 24 frames into a burst of 32, at 1/8 and 3/4 of its life.
    t.Step(4);
    auto [early, earlyRing] = burst();
    t.Step(20);
    auto [late, lateRing] = burst();
    EXPECT_GT(lateRing.reach, earlyRing.reach);
    EXPECT_GT(lateRing.turn, earlyRing.turn);
    EXPECT_LT(lateRing.size, earlyRing.size);
    EXPECT_EQ(lateRing.count, 6);
    EXPECT_LT(late.color.a, early.color.a);
    // Red keeps its full value: the fade is in alpha and does not darken the colour.
    EXPECT_EQ(late.color.r, 1);
}

// 48 pixels a unit: a burst reaching 0.6 units (its radius and a sparkle) is off the 540 x 960
// screen past about 6.2 units left or right of the centre.
TEST_F(ParticleTest, ABurstWhollyOffTheScreenIsNotDrawn) {
    struct Case {
        glm::vec3 at;
        size_t drawn;
    };
    // At x = 6 the centre is at 270 + 288 = 558, 18 pixels past the edge, but the burst reaches
    // 0.6 * 48 = 28.8 pixels and still shows. At x = 7 it is 66 pixels past and is left out.
    for (Case c : {Case{{0, 0, 0}, 1}, Case{{6, 0, 0}, 1}, Case{{-6.1f, 0, 0}, 1}, Case{{7, 0, 0}, 0},
                   Case{{0, -11, 0}, 0}, Case{{-30, 40, 0}, 0}}) {
        auto* fx = AddEffect(true);
        fx->transform().SetPosition(c.at);
        fx->Play();
        t.Step(8);
        EXPECT_EQ(DrawnItems(), c.drawn) << c.at.x << ", " << c.at.y;
        // Removes the effect before the next case, so that the item count belongs to one effect
        // alone.
        Destroy(&fx->gameObject());
    }
}

// Between bursts an effect is not among the renderers the frame visits; back with a burst, it
// draws in its place among them.
TEST_F(ParticleTest, AnEffectBetweenBurstsIsNotVisitedAndComesBackInItsPlace) {
    auto* first = AddEffect();
    auto* second = AddEffect();
    // White has blue 1 against the 0.2 of the first effect, which lets the draw order be read from
    // the colours.
    second->color = colors::White;
    auto listed = [&](const ParticleEffect* fx) {
        const auto& renderers = t.scene().activeRenderers();
        return std::find(renderers.begin(), renderers.end(), fx) != renderers.end();
    };
    t.Step();
    EXPECT_FALSE(listed(first));
    EXPECT_FALSE(listed(second));
    // The effect made second is started first on purpose: if starting to play decided the order,
    // it would draw ahead of the other.
    second->Play();
    t.Step();
    EXPECT_TRUE(listed(second));
    first->Play();
    t.Step(2);
    ASSERT_EQ(DrawnItems(), 2u);
    EXPECT_EQ(t.backend.LastFrame().Items()[0].color.b, first->color.b) << "the first made draws first";
    first->Clear();
    t.Step();
    EXPECT_FALSE(listed(first));
    EXPECT_EQ(DrawnItems(), 1u);
    second->gameObject().SetActive(false);
    second->gameObject().SetActive(true);
    EXPECT_FALSE(listed(second)) << "hidden and shown again without playing on awake";
}

TEST_F(ParticleTest, IsAliveAsksTheEffectsBelowWhenToldTo) {
    auto* parent = AddEffect();
    auto* child = AddEffect(false, 0, &parent->gameObject());
    child->Play();
    // The parent itself was never played, so true can come only from the child below it.
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_FALSE(parent->IsAlive(false));
}

TEST_F(ParticleTest, PlaysOnAwakeWhenShownAndHoldsNothingWhenHidden) {
    GameObject* object = t.scene().CreateGameObject("fx");
    object->SetActive(false);
    // playOnAwake is left at its default here. The object is hidden, so adding the component
    // starts nothing until the object is shown.
    auto* fx = object->AddComponentWith<ParticleEffect>([](ParticleEffect& e) { e.loop = true; });
    EXPECT_FALSE(fx->isPlaying());
    object->SetActive(true);
    EXPECT_TRUE(fx->isPlaying());
    object->SetActive(false);
    // Even a looping effect drops its burst when hidden, with no step needed.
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
    // 16 frames are 0.25 s of a 0.5 s lifetime. The radius is in layout units, so the glow
    // measures 40 * 0.75 * 2 = 60 pixels.
    ui.Step(16);  // halfway: the glow has reached 3/4 of the radius

    const auto& items = ui.backend.LastFrame().Items();
    ASSERT_EQ(items.size(), 1u);  // not drawn a second time as a world effect
    EXPECT_EQ(items[0].layer, Canvas::kBaseLayer);
    EXPECT_EQ(items[0].min, glm::vec2(100, 200));
    EXPECT_FLOAT_EQ(items[0].radius, 40 * 0.75f * 2);
    EXPECT_EQ(ui.backend.LastFrame().SparklesOf(items[0])->count, 6);
}

// Whether a canvas draws an effect is kept from frame to frame; moving the effect, or an object
// above it, in or out from under a canvas changes who draws it at once.
TEST(ParticleEffectOnACanvas, IsDrawnByWhateverItNowSitsUnder) {
    testing_support::UiScene ui;
    GameObject* world = ui.scene().CreateGameObject("world");
    auto* fx = ui.scene().CreateGameObject("fx", world)->AddComponentWith<ParticleEffect>([](ParticleEffect& e) {
        // Looping keeps a burst in flight however many steps the test takes, so an empty result
        // would mean that nobody drew the effect.
        e.loop = true;
        e.startLifetime = kLifetime;
    });
    // Gives one layer for each sparkle item. Comparing with a list of one therefore checks both
    // who drew the effect and that it was not drawn twice.
    auto drawnOn = [&] {
        ui.Step();
        std::vector<int> layers;
        for (const DrawItem& item : ui.backend.LastFrame().Items())
            if (item.kind == PrimitiveKind::Sparkles) layers.push_back(item.layer);
        return layers;
    };
    GameObject& holder = ui.Place("Holder", ui.root(), {100, 200}, {10, 10});
    EXPECT_EQ(drawnOn(), std::vector<int>{0});
    fx->transform().SetParent(&holder.transform());
    EXPECT_EQ(drawnOn(), std::vector<int>{Canvas::kBaseLayer});
    fx->transform().SetParent(&world->transform());
    EXPECT_EQ(drawnOn(), std::vector<int>{0});
    world->transform().SetParent(&holder.transform());  // the effect moves with its parent
    EXPECT_EQ(drawnOn(), std::vector<int>{Canvas::kBaseLayer});
}
