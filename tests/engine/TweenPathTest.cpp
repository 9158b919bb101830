/*
 * Flies a ball along lists of waypoints and checks which points are reported, in which frame and
 * in what order. The fixture keeps its own frame counter in step with the runtime, and the
 * callback that Fly installs stamps each report with it. Point 0 stands for the set-off and point
 * k for reaching the k-th waypoint, so four waypoints give five reports. Other tests end the
 * flight early, by destroying the ball or its parent or by killing the tween.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/tween/Tweens.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {

// (frame, point) pairs as reported; frames counted from 1.
using Reports = std::vector<std::pair<int, int>>;

class PathTweenTest : public ::testing::Test {
protected:
    PathTweenTest() : ball(t.scene().CreateGameObject("ball")) {}

    PathTweenHandle Fly(std::vector<glm::vec3> waypoints, float duration, Reports& reports) {
        // The callback keeps a reference to reports, so the caller's vector must outlive every
        // step that can still move this flight.
        return Tweens::Path(ball->transform(), std::move(waypoints), duration).OnWaypointChange([this, &reports](int point) {
            reports.emplace_back(frame, point);
        });
    }
    void Step(int frames, float dt = testing_support::kFrame) {
        for (int i = 0; i < frames; ++i) {
            // Counted before the runtime steps, so that callbacks inside the first step already
            // see frame 1.
            ++frame;
            t.Step(1, dt);
        }
    }
    glm::vec3 BallPosition() const { return ball->transform().position(); }

    // Must stay declared before ball, whose initialiser creates the object in this runtime's
    // scene.
    TestRuntime t;
    GameObject* ball;
    int frame = 0;
};

std::vector<glm::vec3> Line(int points) {
    std::vector<glm::vec3> waypoints;
    for (int k = 1; k <= points; ++k) waypoints.emplace_back(k, 0, 0);
    return waypoints;
}

}  // namespace

TEST_F(PathTweenTest, ReportsEachPointOnceInOrderFromTheSetOff) {
    Reports reports;
    bool arrived = false;
    Fly(Line(4), 1.0f, reports).SetEase(Ease::Linear).OnComplete([&] {
        arrived = true;
        reports.emplace_back(frame, -1);
    });
    // Sixty-four default frames make one second. The path is 4 units long from the origin, so
    // linear flight covers one unit every 16 frames.
    Step(16);
    EXPECT_EQ(BallPosition(), glm::vec3(1, 0, 0));
    Step(48);
    EXPECT_EQ(BallPosition(), glm::vec3(4, 0, 0));
    EXPECT_TRUE(arrived);
    EXPECT_EQ(reports, (Reports{{1, 0}, {16, 1}, {32, 2}, {48, 3}, {64, 4}, {64, -1}}));
}

TEST_F(PathTweenTest, EaseCoversTheWholePathByLength) {
    Reports reports;
    Fly({{3, 0, 0}, {3, 4, 0}}, 1.0f, reports);  // default ease; 7 units, the corner at 3/7
    Step(32);
    // OutQuad at half time: 0.75 of 7 units = 5.25, so 2.25 up the second leg.
    glm::vec3 at = BallPosition();
    EXPECT_NEAR(at.x, 3, 1e-5f);
    EXPECT_NEAR(at.y, 2.25f, 1e-5f);
    // The corner is passed when 1 - (1 - t)^2 reaches 3/7: t = 0.244, in frame 16.
    EXPECT_EQ(reports, (Reports{{1, 0}, {16, 1}}));
}

TEST_F(PathTweenTest, SeveralPointsInOneFrameAreReportedInOrder) {
    Reports reports;
    Fly(Line(8), 1.0f, reports).SetEase(Ease::Linear);
    Step(1, 0.25f);
    Step(1, 0.25f);
    EXPECT_EQ(reports, (Reports{{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}));
    reports.clear();
    ball->transform().SetPosition({0, 0, 0});
    Fly(Line(3), 0, reports);  // made between frames 2 and 3
    // The first flight is still active, but this short frame takes it only from 4 to 4.125 of its
    // 8 units, so it adds no report of its own.
    Step(1);
    EXPECT_EQ(reports, (Reports{{3, 0}, {3, 1}, {3, 2}, {3, 3}}));
}

TEST_F(PathTweenTest, BallsReportInCreationOrder) {
    std::vector<int> order;
    GameObject* second = t.scene().CreateGameObject("second");
    Tweens::Path(ball->transform(), Line(2), 0.5f).OnWaypointChange([&](int point) { order.push_back(10 + point); });
    Tweens::Path(second->transform(), Line(2), 0.5f).OnWaypointChange([&](int point) { order.push_back(20 + point); });
    Step(32);
    EXPECT_EQ(order, (std::vector<int>{10, 20, 11, 21, 12, 22}));
}

TEST_F(PathTweenTest, DestroyingTheBallFromACallbackStopsTheFlight) {
    std::vector<int> points;
    bool arrived = false;
    Tweens::Path(ball->transform(), Line(4), 1.0f)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int point) {
            points.push_back(point);
            if (point == 2) t.scene().Destroy(ball);
        })
        .OnComplete([&] { arrived = true; });
    // 30 of 64 frames cover 1.875 of the 4 units, just short of point 2.
    Step(30);
    EXPECT_EQ(points, (std::vector<int>{0, 1}));
    Step(1, 0.3f);  // passes points 2 and 3 in one frame; the ball goes at 2
    Step(40);
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(arrived);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(PathTweenTest, BallDiesWithItsTower) {
    GameObject* tower = t.scene().CreateGameObject("tower");
    ball->transform().SetParent(&tower->transform());
    std::vector<int> points;
    Tweens::Path(ball->transform(), Line(4), 1.0f).OnWaypointChange([&](int point) { points.push_back(point); });
    Step(1);
    t.scene().Destroy(tower);
    // Long enough for the whole flight, so a tween that outlived the parent's destruction would
    // have reported more points.
    Step(64);
    EXPECT_EQ(points, (std::vector<int>{0}));
    EXPECT_EQ(t.scene().ObjectCount(), 0u);
}

TEST_F(PathTweenTest, CompletingEarlyReportsTheRemainingPoints) {
    Reports reports;
    PathTweenHandle flight = Fly(Line(4), 1.0f, reports).SetEase(Ease::Linear);
    Step(20);
    // At frame 20 the ball is at 1.25 units. Completing reports points 2, 3 and 4 inside this
    // call, so they carry frame 20.
    flight.Kill(true);
    EXPECT_EQ(BallPosition(), glm::vec3(4, 0, 0));
    EXPECT_EQ(reports, (Reports{{1, 0}, {16, 1}, {20, 2}, {20, 3}, {20, 4}}));
}
