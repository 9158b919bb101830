/*
 * Draws a LineRenderer through a test runtime with an orthographic camera and inspects the draw
 * items of the resulting frame. Positions and widths are set in world units and the expected
 * values are in pixels, so the camera scale chosen in the fixture underlies the numbers. Width and
 * colour are expected to run evenly from start to end along the length of the line.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/render/LineRenderer.h"
#include "support/TestRuntime.h"

using namespace engine;
using testing_support::TestRuntime;

namespace {
struct LineTest : ::testing::Test {
    TestRuntime t;
    LineRenderer* line = nullptr;

    LineTest() {
        // 48 px per unit, the origin at the screen centre (270, 480).
        t.scene().CreateGameObject("Main Camera")->AddComponent<Camera>()->orthographicSize = 10;
        line = t.scene().CreateGameObject("line")->AddComponent<LineRenderer>();
    }
    // Steps one frame and returns a copy of its items. VerticesOf looks in the latest frame, so
    // pass it items from the most recent call.
    std::vector<DrawItem> Drawn() {
        t.Step();
        return t.backend.LastFrame().Items();
    }
    std::span<const DrawVertex> VerticesOf(const DrawItem& item) { return t.backend.LastFrame().Vertices(item); }
};
}  // namespace

TEST_F(LineTest, EachSegmentIsAQuadThatTapersAndShadesByDistance) {
    // An L of two legs of 2 units: the bend is halfway along.
    line->SetPositions({{0, 0, 1}, {2, 0, 1}, {2, 2, 1}});
    line->startWidth = 0.5f;
    line->endWidth = 0.1f;
    line->startColor = Color{1, 0, 0, 1};
    line->endColor = Color{0, 0, 1, 0};
    line->sortingOrder = 5;

    auto items = Drawn();
    ASSERT_EQ(items.size(), 3u);  // two legs and the rounded bend
    // The bend lies 2 of 4 units along, so each colour channel, alpha included, is the mean of
    // start and end.
    Color middle{0.5f, 0, 0.5f, 0.5f};

    const DrawItem& first = items[0];
    ASSERT_EQ(first.kind, PrimitiveKind::Polygon);
    ASSERT_EQ(VerticesOf(first).size(), 4u);
    EXPECT_EQ(VerticesOf(first)[0].position, glm::vec2(270, 480 + 12));  // half of 0.5 units
    EXPECT_EQ(VerticesOf(first)[1].position, glm::vec2(270, 480 - 12));
    // Width at the bend is 0.5 + (0.1 - 0.5) * 0.5 = 0.3 units; half of it is 0.15 * 48 = 7.2
    // pixels. Vertices 0 and 1 are the two sides at the start of the leg, and 2 lies at its end.
    EXPECT_NEAR(VerticesOf(first)[2].position.y, 480 - 7.2f, 1e-4);  // half of 0.3 units
    EXPECT_NEAR(VerticesOf(first)[2].position.x, 270 + 96, 1e-4);
    EXPECT_EQ(VerticesOf(first)[0].color, line->startColor);
    EXPECT_EQ(VerticesOf(first)[2].color, middle);
    EXPECT_EQ(first.z, 1);
    EXPECT_EQ(first.order, 5);

    const DrawItem& second = items[1];
    EXPECT_EQ(VerticesOf(second)[3].color, line->endColor);
    // This leg runs along y, so its width spreads along x: 0.05 * 48 = 2.4 pixels.
    EXPECT_NEAR(VerticesOf(second)[2].position.x, 270 + 96 + 2.4f, 1e-4);  // half of 0.1 units, at (2, 2)
    EXPECT_NEAR(VerticesOf(second)[2].position.y, 480 + 96, 1e-4);

    const DrawItem& bend = items[2];
    EXPECT_EQ(bend.kind, PrimitiveKind::Circle);
    EXPECT_EQ(bend.min, glm::vec2(270 + 96, 480));
    EXPECT_NEAR(bend.radius, 7.2f, 1e-4);
    EXPECT_EQ(bend.color, middle);
}

TEST_F(LineTest, SkipsALineWithoutLengthAndRepeatedPoints) {
    line->SetPositions({{1, 1, 0}});
    EXPECT_TRUE(Drawn().empty());
    line->SetPositions({{1, 1, 0}, {1, 1, 0}});
    EXPECT_TRUE(Drawn().empty());
    line->SetPositions({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
    auto items = Drawn();
    // Counts polygons alone, since a line may also draw circles at its joints. The doubled first
    // point must add no quad of zero length.
    EXPECT_EQ(std::count_if(items.begin(), items.end(),
                            [](const DrawItem& i) { return i.kind == PrimitiveKind::Polygon; }),
              1);
}
