/*
 * Traces power lines across small drawn boards and compares them, tile by tile, with the expected
 * paths. Each case draws a board, asks the level for the lines leaving the start in one direction,
 * and compares their names in order; a second check tests the walking rules without knowing the
 * paths. A last test fills a board with crosses to reach the limit on lines per trace.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

#include "support/BoardScene.h"

using testing_support::BoardScene;

namespace {

// Up is +y, so the bottom row of a drawn board is y = 0.
const glm::ivec2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

// A line as its tiles' names, "x-y", separated by spaces.
std::string Names(const PowerLine& line) {
    std::string names;
    for (const auto& tile : line) names += (names.empty() ? "" : " ") + tile->gameObject().name();
    return names;
}

std::vector<std::string> Names(const std::vector<PowerLine>& lines) {
    std::vector<std::string> all;
    for (const PowerLine& line : lines) all.push_back(Names(line));
    return all;
}

// Every line walks one cell at a time from beside the start, enters no cell twice and no tower.
void ExpectWellFormed(const std::vector<PowerLine>& lines, Coordinate start) {
    // These rules hold for any board, so they also cover the large one whose lines are not listed.
    // An empty list passes.
    for (const PowerLine& line : lines) {
        // Starting from the start cell makes the first tile subject to the one-step rule too.
        glm::ivec2 previous = start.ToVectorInt();
        std::unordered_set<const TileObject*> seen;
        for (const auto& tile : line) {
            // The conversion drops the depth and cuts off fractions, so it relies on tiles
            // standing at whole-number positions.
            glm::ivec2 cell(tile->transform().position());
            EXPECT_EQ(std::abs(cell.x - previous.x) + std::abs(cell.y - previous.y), 1) << Names(line);
            // The insert reports false for a tile already in the set, which means the line has
            // crossed itself.
            EXPECT_TRUE(seen.insert(tile.Get()).second) << Names(line);
            EXPECT_FALSE(tile->isOccupied) << Names(line);
            previous = cell;
        }
    }
}

// A connector's string lists its open sides, and the order of the letters is the order in which
// branches are followed.
struct TraceCase {
    const char* name;
    std::vector<std::string> board;  // top row first; see BoardScene::Draw
    std::map<char, std::string> connectors;
    glm::ivec2 direction;
    std::vector<std::string> lines;
};

class PowerLines : public ::testing::TestWithParam<TraceCase> {};

TEST_P(PowerLines, TraceTheBoard) {
    const TraceCase& c = GetParam();
    BoardScene scene;
    Coordinate start = scene.Draw(c.board, c.connectors);
    std::vector<PowerLine> lines = scene.level().GetLines(start, c.direction);
    EXPECT_EQ(Names(lines), c.lines);
    ExpectWellFormed(lines, start);
}

// A line enters a part by the side facing it and leaves by the others: moving right into "LU" it
// enters at L and goes up. If that side is closed, the line still includes the part and ends
// there. In the loop case the walk comes back above 1-0, which is left off because it was already
// walked. In the crossing case both branches use the same six tiles in opposite order, so walked
// cells are remembered per line and not per trace.
INSTANTIATE_TEST_SUITE_P(
    Boards, PowerLines,
    ::testing::Values(
        TraceCase{"FacingOffTheBoard", {"S.."}, {}, kLeft, {}},
        TraceCase{"StraightOverEmptyTilesAndHeroesToTheEdge", {"S.H."}, {}, kRight, {"1-0 2-0 3-0"}},
        TraceCase{"EndsBeforeAnotherTower", {"S..X."}, {}, kRight, {"1-0 2-0"}},
        TraceCase{"PartWithoutAFacingSideEndsTheLineOnIt", {"S.a."}, {{'a', "UD"}}, kRight, {"1-0 2-0"}},
        TraceCase{"PartWhoseOnlySideFacesTheLineEndsItOnIt", {"S.a."}, {{'a', "L"}}, kRight, {"1-0 2-0"}},
        TraceCase{"CornerTurnsRightwardUp", {"...", "Sa.", "..."}, {{'a', "LU"}}, kRight, {"1-1 1-2"}},
        TraceCase{"CornerTurnsDownwardLeft", {".S.", ".a.", "..."}, {{'a', "LU"}}, kDown, {"1-1 0-1"}},
        TraceCase{"CornerEntersNotMovingLeft", {".aS"}, {{'a', "LU"}}, kLeft, {"1-0"}},
        TraceCase{"CornerEntersNotMovingUp", {".a.", ".S."}, {{'a', "LU"}}, kUp, {"1-1"}},
        TraceCase{"SplitFollowsThePortOrder", {"...", "Sa.", "..."}, {{'a', "LUD"}}, kRight, {"1-1 1-2", "1-1 1-0"}},
        TraceCase{"SplitIsDepthFirst",
                  {".b.", "Sa.", "..."},
                  {{'a', "LUD"}, {'b', "DLR"}},
                  kRight,
                  {"1-1 1-2 0-2", "1-1 1-2 2-2", "1-1 1-0"}},
        TraceCase{"LoopEndsBackAtAWalkedCell", {".ba", "Scd"}, {{'a', "DL"}, {'b', "RD"}, {'c', "LR"}, {'d', "LU"}},
                  kRight, {"1-0 2-0 2-1 1-1"}},
        TraceCase{"CrossingBranchesBothWalkTheSharedTiles",
                  {".bc", "Sa.", ".de"},
                  {{'a', "LUD"}, {'b', "DR"}, {'c', "LD"}, {'d', "UR"}, {'e', "UL"}},
                  kRight,
                  {"1-1 1-2 2-2 2-1 2-0 1-0", "1-1 1-0 2-0 2-1 2-2 1-2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PowerLinesBound, ABoardOfCrossesYieldsAtMostTheBoundPerTrace) {
    BoardScene scene;
    scene.Build(5, 5);
    // The condition leaves out just (0, 2), the start; the other 24 cells get a cross.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (x || y != 2) scene.PlaceConnector(x, y, "UDLR");
    // The start is marked as a tower by hand, so lines winding round the crosses may not enter it
    // again.
    scene.Tile(0, 2).isOccupied = true;

    std::vector<PowerLine> lines = scene.level().GetLines({0, 2}, kRight);
    // Equality shows that the board really reaches the limit; a smaller count would leave it
    // untested.
    EXPECT_EQ(static_cast<int>(lines.size()), LevelController::kMaxLinesPerTrace);
    ExpectWellFormed(lines, {0, 2});
    // Depth first: the first line takes every split's first port, up, to the top edge.
    EXPECT_EQ(Names(lines.front()), "1-2 1-3 1-4");
}

}  // namespace
