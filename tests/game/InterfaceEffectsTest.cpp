#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Common/SequenceSkeletonGraphic.h"
#include "Scripts/Common/UIEffect/UIGradientUtils_1.h"
#include "Scripts/Common/UIEffect/UIGradient_1.h"
#include "support/TestRuntime.h"
#include "support/UiScene.h"

using engine::Color;
using engine::Color32;
using testing_support::kFrame;
using testing_support::UiScene;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// A 200 x 100 white box with a red-green-blue gradient, and vertices at the edges' middles and the
// centre of that box (its local space: centred on its pivot).
struct GradientBox : UiScene {
    engine::Image& box = Box("Box", root(), {300, 300}, {200, 100});
    UIGradient_1& gradient = *box.gameObject().AddComponentWith<UIGradient_1>([](UIGradient_1& g) {
        g.m_color1 = kRed;
        g.m_colorMid = kGreen;
        g.m_color2 = kBlue;
    });

    static engine::UiMesh Points(Color32 color = {}) {
        engine::UiMesh mesh;
        for (glm::vec2 at : {glm::vec2(0, -50), glm::vec2(0, 50), glm::vec2(-100, 0), glm::vec2(100, 0), glm::vec2(0, 0)})
            mesh.AddVertex({at, color, {0, 0}});
        return mesh;
    }
    std::vector<Color32> Graded(float angle, Color32 color = {}) {
        gradient.m_angle = angle;
        engine::UiMesh mesh = Points(color);
        gradient.ModifyMesh(mesh);
        std::vector<Color32> colors;
        for (const auto& v : mesh.vertices) colors.push_back(v.color);
        return colors;
    }
};

const Color32 kR{255, 0, 0, 255}, kG{0, 255, 0, 255}, kB{0, 0, 255, 255};

TEST(UIGradient, RunsFromTheFirstColourToTheLastAlongItsAngle) {
    struct Case {
        float angle;
        // at the bottom, top, left, right and centre
        std::vector<Color32> colors;
    };
    const Case cases[] = {
        {0, {kR, kB, kG, kG, kG}},
        {90, {kG, kG, kR, kB, kG}},
        {180, {kB, kR, kG, kG, kG}},
        {-90, {kG, kG, kB, kR, kG}},
    };
    GradientBox scene;
    for (const Case& c : cases) EXPECT_EQ(scene.Graded(c.angle), c.colors) << c.angle;

    // Halfway from the centre to a corner at 45 degrees: 0.5 + (0.25 + 0.25) * 0.707.
    scene.gradient.m_angle = 45;
    engine::UiMesh corner;
    corner.AddVertex({{50, 25}, {}, {0, 0}});
    scene.gradient.ModifyMesh(corner);
    float k = 2 * (0.5f * std::sqrt(0.5f));
    EXPECT_EQ(corner.vertices[0].color, Color32::From({0, 1 - k, k, 1}));
}

TEST(UIGradient, MultipliesTheVertexColourAndRoundsHalvesToEven) {
    GradientBox scene;
    scene.gradient.SetVerticesDirty({1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f});
    // 128 / 255 * 0.5 * 255 = 64 exactly.
    for (Color32 c : scene.Graded(0, {255, 255, 255, 128})) EXPECT_EQ(c, (Color32{255, 255, 255, 64}));
    // 0.5 * 255 = 127.5 goes to 128, and 0.5 * 51 = 25.5 to 26.
    scene.gradient.SetVerticesDirty({0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1});
    for (Color32 c : scene.Graded(0, {255, 51, 0, 255})) EXPECT_EQ(c, (Color32{128, 26, 0, 255}));
}

TEST(UIGradient, CorrectsTheDirectionForTheAspectOnlyWhenAsked) {
    GradientBox scene;  // twice as wide as high
    scene.gradient.m_ignoreRatio = false;
    // At 0 degrees the cosine is halved: the top edge is a quarter of the way from the middle.
    std::vector<Color32> graded = scene.Graded(0);
    EXPECT_EQ(graded[1], Color32::From({0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(graded[0], Color32::From({0.5f, 0.5f, 0, 1}));
    // Sideways the sine is left as it is.
    EXPECT_EQ(scene.Graded(90)[3], kB);
}

TEST(UIGradient, LeavesTheVerticesWhenOffOrWhenTheBoxIsFlat) {
    GradientBox scene;
    scene.gradient.SetEnabled(false);
    for (Color32 c : scene.Graded(0)) EXPECT_EQ(c, Color32{});
    scene.gradient.SetEnabled(true);
    scene.box.rectTransform().SetSizeDelta({200, 0});
    for (Color32 c : scene.Graded(0)) EXPECT_EQ(c, Color32{});
}

// What the toolkit draws: the gradient comes and goes with the effect at once.
TEST(UIGradient, TheElementIsRebuiltWhenTheEffectOrItsColoursChange) {
    GradientBox scene;
    auto lowest = [&] {
        const engine::UiMesh& mesh = scene.box.mesh();
        const engine::UiVertex* low = &mesh.vertices.front();
        for (const auto& v : mesh.vertices)
            if (v.position.y < low->position.y) low = &v;
        return low->color;
    };
    EXPECT_EQ(lowest(), kR);
    scene.gradient.SetEnabled(false);
    EXPECT_EQ(lowest(), Color32{});
    scene.gradient.SetEnabled(true);
    EXPECT_EQ(lowest(), kR);
    scene.gradient.SetVerticesDirty(kBlue, kGreen, kRed);  // start, middle, end
    EXPECT_EQ(lowest(), kB);
    EXPECT_EQ(scene.gradient.m_colorMid, kGreen);
    EXPECT_EQ(scene.gradient.m_color2, kRed);
}

TEST(UIGradientUtils, DirectionsAndTheLocalMap) {
    glm::vec2 up = UIGradientUtils_1::RotationDir(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
    engine::Rect rect{-100, -50, 200, 100};
    EXPECT_EQ(UIGradientUtils_1::CompensateAspectRatio(rect, {1, 1}), glm::vec2(0.5f, 1));

    Matrix3x3 map = UIGradientUtils_1::LocalPositionMatrix({10, 20, 200, 100}, {1, 0});
    EXPECT_EQ(map.col1, glm::vec2(1 / 200.0f, 0));
    EXPECT_EQ(map.col2, glm::vec2(0, 1 / 100.0f));
    EXPECT_EQ(map.col3, glm::vec2(-110, -70));
    // z is not used.
    EXPECT_EQ(map * glm::vec3(200, 100, 5), glm::vec2(1 - 110, 1 - 70));
}

// ---- The animation sequence.

engine::SkeletonDataPtr TwoStepSkeleton() {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "Steps";
    data->animations = {{"wave", 1.0f, {}, engine::Motion::Sway},
                        {"hop", 0.5f, {}, engine::Motion::Bob},
                        {"long", 3.0f, {}, engine::Motion::Pulse}};
    return data;
}

struct SequenceScene : testing_support::TestRuntime {
    engine::GameObject& object = *scene().CreateGameObject("Picture");
    engine::SkeletonGraphic& graphic = *object.AddComponentWith<engine::SkeletonGraphic>(
        [](engine::SkeletonGraphic& g) { g.skeletonData = TwoStepSkeleton(); });
    double start = 0;

    SequenceSkeletonGraphic& AddSequence(std::vector<SequenceInfo> infos) {
        start = runtime.clock().frameCount * kFrame;
        return *object.AddComponentWith<SequenceSkeletonGraphic>(
            [&](SequenceSkeletonGraphic& s) { s.sequenceInfos = std::move(infos); });
    }
    std::string Playing() {
        engine::TrackEntry* entry = graphic.state().GetCurrent(0);
        return entry && !entry->IsEmptyAnimation() ? entry->animation().name : "";
    }
    // What plays at each of these seconds after the sequence started.
    std::vector<std::string> PlayingAt(const std::vector<double>& seconds) {
        std::vector<std::string> names;
        for (double at : seconds) {
            while (runtime.clock().frameCount * kFrame - start < at) Step();
            names.push_back(Playing());
        }
        return names;
    }
};

TEST(SequenceSkeletonGraphic, PlaysItsEntriesInOrderAndQueuesThemAgainAfterTheirDurationsAndPauses) {
    SequenceScene s;
    s.AddSequence({{"wave", 0.2f}, {"hop", 0.3f}});
    // wave starts at once on the empty track, hop 0.3 s after it and loops; the list is queued
    // again after 1.0 + 0.2 + 0.5 + 0.3 = 2 s: wave at once (its pause has passed), hop 0.3 s on.
    EXPECT_EQ(s.PlayingAt({0.1, 0.4, 1.9, 2.1, 2.4, 3.9, 4.1, 4.4}),
              (std::vector<std::string>{"wave", "hop", "hop", "wave", "hop", "hop", "wave", "hop"}));
}

TEST(SequenceSkeletonGraphic, StartsAfreshWhenItsObjectComesBack) {
    SequenceScene s;
    SequenceSkeletonGraphic& sequence = s.AddSequence({{"wave", 0.2f}, {"hop", 0.3f}});
    EXPECT_TRUE(sequence.isRunning);
    s.Step(32);
    s.object.SetActive(false);
    EXPECT_FALSE(sequence.isRunning);
    s.object.SetActive(true);
    EXPECT_TRUE(sequence.isRunning);
    // A new round behind the hop that played: wave at once, hop 0.3 s later, then nothing new
    // until 2 s after the restart. Had the first round's wait gone on, wave would come back 1.5 s
    // after the restart.
    s.start = s.runtime.clock().frameCount * kFrame;
    EXPECT_EQ(s.PlayingAt({0.1, 0.4, 1.0, 1.6, 1.9, 2.1}),
              (std::vector<std::string>{"wave", "hop", "hop", "hop", "hop", "wave"}));
}

TEST(SequenceSkeletonGraphic, SkipsEntriesTheSkeletonLacksAndWaitsForData) {
    testing_support::LogCapture log;
    SequenceScene s;
    s.AddSequence({{"fly", 5}, {"hop", 0}});
    EXPECT_TRUE(log.Contains("\"fly\""));
    EXPECT_EQ(s.PlayingAt({0.1, 0.6}), (std::vector<std::string>{"hop", "hop"}));

    // A picture without data yet plays what the list gives as soon as it has some.
    SequenceScene bare;
    bare.graphic.skeletonData = nullptr;
    bare.graphic.Initialize(true, true);
    bare.AddSequence({{"wave", 0}});
    bare.Step(3);
    bare.graphic.skeletonData = TwoStepSkeleton();
    bare.graphic.Initialize(true);
    bare.Step(2);
    EXPECT_EQ(bare.Playing(), "wave");
}

TEST(SequenceSkeletonGraphic, RunSequencePlaysOneNamedAnimationAtMostTwoSeconds) {
    SequenceScene s;
    SequenceSkeletonGraphic& sequence = s.AddSequence({});
    sequence.anims = {"wave", "long"};
    EXPECT_FLOAT_EQ(sequence.RunSequence(2, 0), 1.0f);  // wraps round to wave
    EXPECT_EQ(s.Playing(), "wave");
    EXPECT_FALSE(s.graphic.state().GetCurrent(0)->loop());

    s.graphic.state().ClearTracks();
    EXPECT_FLOAT_EQ(sequence.RunSequence(1, 0), 2.0f);
    EXPECT_EQ(s.PlayingAt({1.9, 2.1}), (std::vector<std::string>{"long", ""}));

    EXPECT_FLOAT_EQ(sequence.RunSequence(-1, 0), 2.0f);  // from the end
    sequence.anims = {"fly"};
    EXPECT_FLOAT_EQ(sequence.RunSequence(0, 0), 0.0f);
    sequence.anims.clear();
    EXPECT_FLOAT_EQ(sequence.RunSequence(0, 0), 0.0f);
    sequence.anims = {"wave"};
    s.object.SetActive(false);
    EXPECT_FLOAT_EQ(sequence.RunSequence(0, 0), 0.0f);
}

}  // namespace
