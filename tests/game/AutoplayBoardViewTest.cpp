// The automatic player reads the lit cells off the board with a tracer of its own, which it also
// runs on boards that do not exist yet to judge a connector part; it must agree with the towers'.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BoardView.h"
#include "Scripts/TowerPower.h"
#include "support/BoardScene.h"

using testing_support::BoardScene;

namespace {

struct Part {
    Coordinate cell;
    // Letters for the open sides, such as "LU" for left and up. They are appended to
    // "Connectors/Connector_" to form a connector's name, so their order is part of the name.
    std::string ports;
};

// One board and what stands on it. The lit cells are not listed, because the test takes them from
// the towers' own lines.
struct BoardCase {
    const char* name;
    int sizeX, sizeY;
    std::vector<TowerPowerInfo> towers;
    std::vector<Part> parts;
    std::vector<Coordinate> heroes;
};

// Follows the lines of each tower in its directions and collects the cells they cross. A set is
// used because lines can share a cell, as where two towers meet in a cross, and a cell counts
// once.
std::set<std::pair<int, int>> TowersLitCells(const LevelController& level) {
    std::set<std::pair<int, int>> lit;
    for (const TowerPowerInfo& tower : level.levelInfo.centrePowers)
        for (EDirection direction : tower.directions)
            for (const PowerLine& line : level.GetLines(tower.coord, TowerPower::directions[static_cast<size_t>(direction)]))
                for (const auto& tile : line) {
                    // A tile's local position is its cell on the board, so the coordinates can be
                    // cut to integers and compared with the view's cells.
                    glm::vec3 at = tile->transform().localPosition();
                    lit.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
                }
    return lit;
}

class AutoplayBoardView : public ::testing::TestWithParam<BoardCase> {};

TEST_P(AutoplayBoardView, LightsTheCellsTheTowersLight) {
    const BoardCase& board = GetParam();
    BoardScene scene;
    scene.Build(board.sizeX, board.sizeY, board.towers);
    for (const Part& part : board.parts) scene.PlaceConnector(part.cell.x, part.cell.y, part.ports);
    for (Coordinate hero : board.heroes) scene.PlaceHero(hero.x, hero.y);

    // Computed once everything is placed, since parts bend, split or end the lines.
    std::set<std::pair<int, int>> expected = TowersLitCells(scene.level());
    EXPECT_EQ(autoplay::BoardView::Read(scene.level()).LitCells(), expected);

    // The same board imagined from the empty one with the parts put on it.
    autoplay::BoardView imagined = autoplay::BoardView::Empty(scene.level().levelInfo);
    // Heroes are left off the imagined board: they let lines through, so the lit cells must come
    // out the same without them.
    for (const Part& part : board.parts)
        imagined.Put(part.cell, {autoplay::BoardPiece::Kind::Connector, 0, 1, 0,
                                 autoplay::PortsOfConnector("Connectors/Connector_" + part.ports)});
    EXPECT_EQ(imagined.LitCells(), expected);
}

using D = EDirection;
// In the corner case the line runs right from (0, 2), enters the "LU" part at (2, 2) from the left
// and leaves upward to (2, 3), where the hero stands. In the cross case the lines from (0, 3) and
// (2, 0) meet at (2, 3).
INSTANTIATE_TEST_SUITE_P(
    Boards, AutoplayBoardView,
    ::testing::Values(
        BoardCase{"StraightLinesStopAtTheEdge", 5, 5, {{{0, 0}, {D::UP, D::RIGHT}}}, {}, {}},
        BoardCase{"HeroesLetTheLineThrough", 5, 5, {{{0, 2}, {D::RIGHT}}}, {}, {{1, 2}, {3, 2}}},
        BoardCase{"ACornerTurnsTheLine", 4, 4, {{{0, 2}, {D::RIGHT}}}, {{{2, 2}, "LU"}}, {{2, 3}}},
        BoardCase{"APartWithNoPortTowardTheLineEndsIt", 5, 5, {{{2, 0}, {D::UP}}}, {{{2, 2}, "LR"}}, {}},
        BoardCase{"ATeeSplitsTheLine", 5, 5, {{{2, 0}, {D::UP}}}, {{{2, 2}, "RDL"}}, {}},
        BoardCase{"AnotherTowerStopsTheLine", 6, 3, {{{0, 1}, {D::RIGHT}}, {{4, 1}, {D::DOWN}}}, {}, {}},
        BoardCase{"TwoTowersThroughACross", 6, 6, {{{0, 3}, {D::RIGHT}}, {{2, 0}, {D::UP}}}, {{{2, 3}, "UDLR"}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
