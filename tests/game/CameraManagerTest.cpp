/*
 * Checks how CameraManager frames bounds with an orthographic camera and maps interface points
 * into the world. Each test builds its own CameraScene, calls FitCameraToBounds with a centre, a
 * full size and a move time, then steps the clock and reads the camera. The position follows the
 * given move time, while the size takes one second of its own, so a final size can be read only
 * after that second has been stepped.
 */
#include <gtest/gtest.h>

#include "Scripts/Manager/CameraManager.h"
#include "engine/core/GameObject.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {

struct CameraScene {
    TestRuntime t;
    engine::Camera* camera = nullptr;
    CameraManager* manager = nullptr;

    explicit CameraScene(glm::ivec2 screen) {
        t.backend.SetScreenSize(screen);
        camera = t.scene().CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0, 0, -10});
        manager = t.scene().CreateGameObject("CameraManager")->AddComponentWith<CameraManager>(
            [&](CameraManager& m) { m.targetCamera = camera; });
    }
};

// The size is the framed area's full width and height in world units; half of each enters the fit.
struct FramingCase {
    const char* name;
    glm::ivec2 screen;
    glm::vec2 size;
    float expected;
};

class CameraFraming : public ::testing::TestWithParam<FramingCase> {};

// Two sizes compete and the larger wins: 1.1 x half height / 0.65, and 1.1 x half width / screen
// ratio. For WideFramingOnAPhone these are 1.1 x 8.75 / 0.65 = 14.81 and 1.1 x 6.25 / 0.5625 =
// 12.22, so the height decides even on a portrait screen.
TEST_P(CameraFraming, SizeFollowsTheNarrowerFitAndNeverDropsBelowSix) {
    const FramingCase& c = GetParam();
    CameraScene scene(c.screen);
    scene.manager->FitCameraToBounds({{2, 3, 0}, {c.size.x, c.size.y, 0}}, 0);
    scene.t.StepSeconds(1);
    EXPECT_NEAR(scene.camera->orthographicSize, c.expected, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFraming,
    ::testing::Values(
        // A 5 x 7 board as the build frames it (1.2 times its size) on a landscape screen: the height decides.
        FramingCase{"HeightDecides", {1280, 720}, {6.0f, 8.4f}, 7.1077f},
        // A 7 x 5 board on a tall screen: its ratio 0.5625 is below 0.65 x 1.4, so the width decides.
        FramingCase{"WidthDecides", {720, 1280}, {8.4f, 6.0f}, 8.2133f},
        // A 2 x 2 board would need about 2: shown at the minimum.
        FramingCase{"SmallBoardAtMinimum", {1280, 720}, {2.4f, 2.4f}, 6.0f},
        // The wave's wide framing of a 5 x 7 board on a portrait phone.
        FramingCase{"WideFramingOnAPhone", {540, 960}, {12.5f, 17.5f}, 14.8077f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraManager, ImmediateMoveStillTweensTheSizeOverOneSecond) {
    CameraScene scene({1280, 720});
    scene.camera->orthographicSize = 6;
    Bounds b{{2, 1.5f, 0}, {6, 16, 0}};  // needs 1.1 x 8 / 0.65 = 13.538
    scene.manager->FitCameraToBounds(b, 0);

    // Read before any step: a move time of 0 places the camera within the call itself.
    EXPECT_EQ(scene.camera->transform().position(), glm::vec3(2, 1.5f, -10));
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 6);
    EXPECT_EQ(scene.manager->currentBound.center, b.center);
    scene.t.StepSeconds(0.5f);
    EXPECT_GT(scene.camera->orthographicSize, 6);
    EXPECT_LT(scene.camera->orthographicSize, 13.5f);
    scene.t.StepSeconds(0.5f);
    EXPECT_NEAR(scene.camera->orthographicSize, 13.538f, 1e-3f);
}

TEST(CameraManager, MoveKeepsTheCameraDepthAndEasesOut) {
    CameraScene scene({1280, 720});
    scene.manager->FitCameraToBounds({{4, -2, 5}, {1, 1, 0}}, 1);
    scene.t.StepSeconds(0.5f);
    // Quadratic ease-out: three quarters of the way at half time.
    EXPECT_NEAR(scene.camera->transform().position().x, 3.0f, 1e-4f);
    scene.t.StepSeconds(0.5f);
    EXPECT_EQ(scene.camera->transform().position(), glm::vec3(4, -2, -10));
}

TEST(CameraManager, ANewFramingReplacesOneUnderWay) {
    CameraScene scene({1280, 720});
    scene.manager->FitCameraToBounds({{10, 10, 0}, {30, 30, 0}}, 1);
    scene.t.StepSeconds(0.5f);
    scene.manager->FitCameraToBounds({{1, 1, 0}, {1, 1, 0}}, 0);
    // The first move had half a second left and would end at (10, 10) within this step if it were
    // still running.
    scene.t.StepSeconds(1);
    EXPECT_EQ(scene.camera->transform().position(), glm::vec3(1, 1, -10));
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 6);
}

TEST(CameraManager, AScreenWithoutAreaKeepsTheSize) {
    CameraScene scene({0, 0});
    scene.camera->orthographicSize = 7;
    // A 0 x 0 screen has no width to height ratio to fit against, so only the position changes.
    scene.manager->FitCameraToBounds({{3, 4, 0}, {10, 10, 0}}, 0);
    scene.t.StepSeconds(1);
    EXPECT_FLOAT_EQ(scene.camera->orthographicSize, 7);
    EXPECT_EQ(scene.camera->transform().position(), glm::vec3(3, 4, -10));
}

TEST(CameraManager, InterfacePointWithoutAnInterfaceCameraIsAScreenPixel) {
    CameraScene scene({1280, 720});
    scene.camera->orthographicSize = 6;  // 60 pixels per unit
    scene.camera->transform().SetPosition({1, 2, -10});
    engine::GameObject* element = scene.t.scene().CreateGameObject("Element");
    element->transform().SetPosition({640 + 120, 360 - 60, 0});
    // The element lies 120 pixels right of and 60 below the screen centre, which is 2 and 1 units
    // from the camera at (1, 2); the result carries the camera's z.
    EXPECT_EQ(scene.manager->UIToWorldPosition(element->transform()), glm::vec3(3, 1, -10));
}

}  // namespace
