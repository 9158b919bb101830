/*
 * Draws texts through a TestRuntime and checks both the items that reach the backend's frame and
 * the life of pooled floating numbers. TextTest sets up the camera and collects the drawn texts;
 * FloatingTextTest adds a spawner, a target and a style with round timings. Time moves as a test
 * steps the runtime, so positions, scales and alphas can be worked out ahead. A Handle made from
 * what Show returns empties when that showing ends, while the GameObject behind it is kept for
 * reuse.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::kFrame;
using testing_support::TestRuntime;

namespace {

struct TextTest : ::testing::Test {
    TestRuntime t;

    // orthographicSize is half the height in view, so 20 units cover 960 pixels: 960 / 20 = 48
    // pixels a unit, the factor behind the pixel values below.
    TextTest() {
        // 48 px per unit, the world origin at the screen centre (270, 480).
        t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10;
    }
    // Steps one frame first, so changes made to a label are in the result. The pointers lead into
    // the backend's last frame and should be read before the next step.
    std::vector<const DrawItem*> TextsDrawn() {
        t.Step();
        std::vector<const DrawItem*> texts;
        for (const DrawItem* item : t.backend.LastFrame().Sorted())
            if (item->kind == PrimitiveKind::Text) texts.push_back(item);
        return texts;
    }
};

TEST_F(TextTest, TextIsCentredOnItsObjectWithTheOutlineAndShadowBehindIt) {
    GameObject* object = t.scene().CreateGameObject("label");
    object->transform().SetPosition({1, 2, 0.5f});
    object->transform().SetLocalScale({2, 2, 1});
    auto* label = object->AddComponent<TextRenderer>();
    label->text = "17";
    label->fontSize = 0.5f;
    label->color = Color{1, 1, 0, 0.5f};
    label->outlineColor = colors::Black;
    label->outlineWidth = 0.05f;
    label->shadowColor = colors::Black;

    auto texts = TextsDrawn();
    ASSERT_EQ(texts.size(), 1u);  // the outline and the shadow are part of the text's item
    const DrawItem& face = *texts.back();
    EXPECT_EQ(t.backend.LastFrame().TextOf(face), "17");
    EXPECT_FLOAT_EQ(face.fontSize, 48);  // 0.5 units × scale 2 × 48 px
    EXPECT_EQ(face.align, TextAlign::Center);
    // The object at (1, 2) lands at pixel (270 + 48, 480 + 96) = (318, 576), with y growing
    // upwards. The top of the line is 48 × 0.6 = 28.8 pixels higher, at 604.8.
    EXPECT_FLOAT_EQ(face.min.x, 270 + 48);
    EXPECT_FLOAT_EQ(face.min.y, 480 + 96 + 48 * 0.6f);  // hangs from the top of a line centred there
    EXPECT_EQ(face.z, 0.5f);
    EXPECT_EQ(face.color, (Color{1, 1, 0, 0.5f}));
    const TextEffects* effects = t.backend.LastFrame().EffectsOf(face);
    ASSERT_NE(effects, nullptr);
    EXPECT_EQ(effects->outlineColor, colors::Black);
    // Outline and shadow sizes are in units like the font size and grow with the object's scale:
    // 0.05 × 2 × 48 = 4.8 pixels.
    EXPECT_FLOAT_EQ(effects->outlineWidth, 0.05f * 2 * 48);
    EXPECT_EQ(effects->shadowColor, colors::Black);
    EXPECT_FLOAT_EQ(effects->shadowOffset.x, 0.03f * 2 * 48);
    EXPECT_FLOAT_EQ(effects->shadowOffset.y, -0.05f * 2 * 48);
    // The picture size leaves out the object's scale of 2: 0.5 × 48 = 24, while the font size
    // drawn is 48. An object that changes its scale as it pops thus keeps one picture size.
    EXPECT_FLOAT_EQ(effects->pictureSize, 24) << "its own scale stretches the picture";
}

// 48 pixels a unit on a 540 x 960 screen centred on the origin.
TEST_F(TextTest, TextWhollyOffTheScreenIsNotDrawn) {
    auto* label = t.scene().CreateGameObject("label")->AddComponent<TextRenderer>();
    label->text = "123";
    struct Case {
        glm::vec3 at;
        size_t drawn;
    };
    // A centre past the edge is not enough to drop a text. At x = 6 the centre is at pixel 270 +
    // 288 = 558, past the right edge at 540, and at x = -7 it is at -66; both are still drawn. At
    // x = -12 it is at -306, too far out for any part to show.
    for (Case c : {Case{{0, 0, 0}, 1}, Case{{6, 9.5f, 0}, 1}, Case{{-7, 0, 0}, 1}, Case{{-12, 0, 0}, 0},
                   Case{{0, 14, 0}, 0}, Case{{40, -40, 0}, 0}}) {
        label->transform().SetPosition(c.at);
        EXPECT_EQ(TextsDrawn().size(), c.drawn) << c.at.x << ", " << c.at.y;
    }
}

TEST_F(TextTest, EmptyTextAndPlainTextDrawOnlyWhatTheyHave) {
    auto* label = t.scene().CreateGameObject("label")->AddComponent<TextRenderer>();
    EXPECT_TRUE(TextsDrawn().empty());
    label->text = "x";
    EXPECT_EQ(TextsDrawn().size(), 1u);
}

// The base class is built before these members, so t and its camera exist by the time the
// initialisers create objects in the scene.
struct FloatingTextTest : TextTest {
    FloatingTextSpawner* spawner = t.scene().CreateGameObject("Numbers")->AddComponent<FloatingTextSpawner>();
    FloatingTextStyle style;
    GameObject* target = t.scene().CreateGameObject("target");

    FloatingTextTest() {
        style.duration = 1;
        style.fadeAfter = 0.5f;
        style.rise = 1;
        target->transform().SetPosition({2, 3, 0});
    }
};

TEST_F(FloatingTextTest, ANumberRisesAboveItsTargetFadesAndGoesBackToThePool) {
    Handle<TextRenderer> shown = spawner->Show("25", target->transform(), false, style);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->text, "25");
    EXPECT_EQ(shown->color, style.color);
    EXPECT_EQ(shown->fontSize, style.fontSize);
    // The number starts half a unit above the target: 3 + 0.5 = 3.5. With a rise of 1 it can climb
    // to 4.5, the upper bound checked below.
    EXPECT_EQ(shown->transform().position(), glm::vec3(2, 3.5f, 0));
    EXPECT_EQ(shown->transform().localScale(), glm::vec3(style.pop));
    EXPECT_EQ(spawner->ShownCount(), 1);

    target->transform().SetPosition({-5, -5, 0});  // it does not follow
    t.StepSeconds(0.5f);
    EXPECT_EQ(shown->transform().localScale(), glm::vec3(1)) << "popped in and settled";
    EXPECT_GT(shown->transform().position().y, 3.5f);
    EXPECT_LT(shown->transform().position().y, 4.5f);
    EXPECT_NEAR(shown->transform().position().x, 2, 1e-6);
    EXPECT_EQ(shown->color.a, 1) << "fully visible until it starts fading";
    t.StepSeconds(0.25f);
    EXPECT_LT(shown->color.a, 1);
    EXPECT_GT(shown->color.a, 0);

    t.StepSeconds(0.25f);
    EXPECT_FALSE(shown) << "back in the pool: its life ended";
    EXPECT_EQ(spawner->ShownCount(), 0);
}

// The track a number follows: the pop (OutBack over popDuration), the rise (OutCubic over the whole
// life) and the fade (OutQuad after fadeAfter), at a few ages worked out by hand.
TEST_F(FloatingTextTest, ANumberPopsRisesAndFadesAlongItsCurves) {
    struct Age {
        int frames;  // of 1/64 s
        float y, scale, alpha;
    };
    // At 32 frames the age is 0.5 s and the rise 1 - 0.5³ = 0.875, so y is 3.5 + 0.875 = 4.375. At
    // 48 frames, 0.75 s, the rise is 1 - 0.25³ = 0.984375. The fade began at 0.5 s and is half way
    // through its 0.5 s; OutQuad has covered 0.75 of it by then, which leaves an alpha of 0.25.
    // The scale shrinks from pop to 1, so its overshoot at 4 frames is a value below 1.
    const Age ages[] = {
        {4, 3.5f + (1 - std::pow(0.9375f, 3.0f)), 0.98717238f, 1},  // popping in, overshooting
        {32, 4.375f, 1, 1},                                         // half way, not fading yet
        {48, 4.484375f, 1, 0.25f},                                  // half faded
    };
    Handle<TextRenderer> shown = spawner->Show("7", target->transform(), false, style);
    int stepped = 0;
    for (const Age& age : ages) {
        // Ages count from the showing, so only the difference is stepped: 4, then 28, then 16
        // frames.
        t.Step(age.frames - stepped);
        stepped = age.frames;
        EXPECT_NEAR(shown->transform().position().y, age.y, 1e-4f) << age.frames;
        EXPECT_NEAR(shown->transform().localScale().x, age.scale, 1e-4f) << age.frames;
        EXPECT_NEAR(shown->color.a, age.alpha, 1e-4f) << age.frames;
    }
}

// As a tween would: a number shown before the frame's tweens step (in an Update) takes its first
// step in that frame; one shown from a tween's callback waits for the next.
TEST_F(FloatingTextTest, ANumberTakesItsFirstStepWhereATweenWould) {
    struct ShowsInUpdate : Component {
        FloatingTextSpawner* spawner = nullptr;
        const FloatingTextStyle* style = nullptr;
        Handle<TextRenderer> shown;
        void Update() override {
            // The test for an empty handle keeps Update from showing a new number in each frame.
            if (!shown) shown = spawner->Show("1", glm::vec3(0), false, *style);
        }
    };
    auto* shower = t.scene().CreateGameObject("shower")->AddComponentWith<ShowsInUpdate>([&](ShowsInUpdate& s) {
        s.spawner = spawner;
        s.style = &style;
    });
    Handle<TextRenderer> fromCallback;
    // A delay of 0 still waits for the tweens to step, so the callback runs inside the next Step,
    // after the Updates.
    Tweens::DelayedCall(0, [&] { fromCallback = spawner->Show("2", glm::vec3(0), false, style); });
    t.Step();
    ASSERT_TRUE(shower->shown);
    ASSERT_TRUE(fromCallback);
    EXPECT_LT(shower->shown->transform().localScale().x, style.pop) << "stepped in the frame it was shown";
    EXPECT_EQ(fromCallback->transform().localScale().x, style.pop) << "not yet stepped";
    t.Step();
    EXPECT_LT(fromCallback->transform().localScale().x, style.pop);
}

TEST_F(FloatingTextTest, ACriticalIsLargerAndInItsOwnColour) {
    TextRenderer* shown = spawner->Show("40", glm::vec3(0), true, style);
    EXPECT_EQ(shown->color, style.criticalColor);
    EXPECT_FLOAT_EQ(shown->fontSize, style.fontSize * style.criticalScale);
}

TEST_F(FloatingTextTest, ReturnedTextsAreReusedFreshWithoutTheirOldTweens) {
    // The address of the object is kept, not a handle, because a handle would be empty once the
    // text is back in the pool.
    GameObject* first = &spawner->Show("1", glm::vec3(0), true, style)->gameObject();
    t.StepSeconds(1.0f);
    size_t objects = t.scene().ObjectCount();

    TextRenderer* second = spawner->Show("2", glm::vec3(0), false, style);
    EXPECT_EQ(&second->gameObject(), first);
    EXPECT_EQ(t.scene().ObjectCount(), objects);
    EXPECT_EQ(second->color, style.color);
    // One step gives any tween left from the first life the chance to change the alpha; it must
    // still be 1.
    t.Step();
    EXPECT_EQ(second->color.a, 1);
}

TEST_F(FloatingTextTest, SeveralTextsAtOnceEachEndOnTheirOwnTime) {
    spawner->Show("1", glm::vec3(0), false, style);
    // The first text ends at 1.0 s and the second, shown at 0.5 s, at 1.5 s, so the count goes 2,
    // 1, 0 in half-second steps.
    t.StepSeconds(0.5f);
    spawner->Show("2", glm::vec3(0), false, style);
    EXPECT_EQ(spawner->ShownCount(), 2);
    t.StepSeconds(0.5f);
    EXPECT_EQ(spawner->ShownCount(), 1);
    t.StepSeconds(0.5f);
    EXPECT_EQ(spawner->ShownCount(), 0);
}

TEST_F(FloatingTextTest, BeyondItsBudgetTheOldestTextEndsEarlyAndIsShownAgainFresh) {
    // The limit is set through the AddComponentWith callback, so the shared spawner keeps its own
    // default.
    auto* budgeted = t.scene().CreateGameObject("Budgeted")->AddComponentWith<FloatingTextSpawner>(
        [](FloatingTextSpawner& s) { s.maxShown = 2; });
    Handle<TextRenderer> oldest = budgeted->Show("1", glm::vec3(0), false, style);
    GameObject* oldestObject = &oldest->gameObject();
    t.StepSeconds(0.6f);  // fading
    Handle<TextRenderer> second = budgeted->Show("2", glm::vec3(0), false, style);
    t.StepSeconds(0.2f);
    size_t objects = t.scene().ObjectCount();

    // Two texts are showing and the limit is 2, so this call ends the oldest, at age 0.8 s, and
    // takes its object over. The number of objects in the scene must not grow.
    Handle<TextRenderer> third = budgeted->Show("3", glm::vec3(5, 0, 0), true, style);
    EXPECT_FALSE(oldest) << "ended early: its holders see it gone";
    ASSERT_TRUE(third);
    EXPECT_EQ(&third->gameObject(), oldestObject) << "back in the pool and shown again";
    EXPECT_EQ(t.scene().ObjectCount(), objects);
    EXPECT_EQ(budgeted->ShownCount(), 2);
    t.Step();
    EXPECT_EQ(third->text, "3");
    EXPECT_EQ(third->color, style.criticalColor) << "not faded by the old life's tween";
    EXPECT_NEAR(third->transform().position().x, 5, 1e-5f);

    // The second text has now lived 0.2 + 0.8 s and one frame, past its duration of 1 s. The third
    // has lived 0.8 s and one frame, and ends with the next 0.2 s.
    t.StepSeconds(0.8f);
    EXPECT_FALSE(second) << "the others keep their own time";
    EXPECT_TRUE(third);
    t.StepSeconds(0.2f);
    EXPECT_FALSE(third);
    EXPECT_EQ(budgeted->ShownCount(), 0);
}

TEST_F(FloatingTextTest, DestroyingTheSpawnerEndsItsTexts) {
    Handle<TextRenderer> shown = spawner->Show("9", glm::vec3(0), false, style);
    Destroy(&spawner->gameObject());
    t.Step();
    EXPECT_FALSE(shown);
    t.StepSeconds(1.5f);  // no tween reaches the freed pool
}

}  // namespace
