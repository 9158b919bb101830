#pragma once
// The board as a player reads it off the screen: what stands on each cell, where the towers'
// power lines run (the lit cells), and how much of the ground where enemies stop a hero on a cell
// would reach. A copy can take a piece it does not hold yet, to see what a purchase would light.
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Level/Coordinate.h"
#include "Scripts/Level/DirectionType.h"
#include "Scripts/Level/LevelInfo.h"

class LevelController;

namespace autoplay {

struct BoardPiece {
    enum class Kind { Hero, Connector };
    Kind kind = Kind::Hero;
    int id = 0;
    int level = 1;
    float range = 0;                // a hero's reach
    std::vector<glm::ivec2> ports;  // a connector part's open ports, as grid steps
};

// A connector part's ports from its template's name, "Connectors/Connector_LU" giving left and up.
std::vector<glm::ivec2> PortsOfConnector(const std::string& templatePath);

class BoardView {
public:
    struct Tower {
        Coordinate cell;
        std::vector<glm::ivec2> directions;
    };

    BoardView(int sizeX, int sizeY, std::vector<Tower> towers);
    static BoardView Read(const LevelController& level);
    // An empty board of a level's definition.
    static BoardView Empty(const LevelInfo& info);

    int sizeX() const { return sizeX_; }
    int sizeY() const { return sizeY_; }
    bool OnBoard(Coordinate cell) const;
    bool IsTower(Coordinate cell) const;
    const std::optional<BoardPiece>& PieceOn(Coordinate cell) const;
    // Free: on the board, no tower, no piece.
    bool IsFree(Coordinate cell) const;
    void Put(Coordinate cell, BoardPiece piece);

    // The cells the power lines pass, traced as the towers trace them: straight on over heroes,
    // turned by connector parts, stopped by a tower, a part with no port toward the line, a cell
    // already passed or the board's edge.
    std::set<std::pair<int, int>> LitCells() const;
    std::vector<Coordinate> FreeLitCells() const;
    // The share of the ground where enemies stop (a ring just outside the board, on the sides
    // they come from) within range of the cell (and, for newGroundOnly, of no hero on the board
    // yet), from 0 to 1.
    float Reach(Coordinate cell, float range, bool newGroundOnly = false) const;
    // Whether every point of that ground is within range of a hero on the board.
    bool AllGroundCovered() const;
    // Enemies come from these sides only (all four until told, or told none).
    void ComeFrom(const std::vector<DirectionType>& sides);
    // The side of the board a point outside it lies beyond; none on the board.
    std::optional<DirectionType> SideOf(glm::vec2 point) const;
    // Points, half a unit apart, of the ring just outside the board where enemies stop.
    const std::vector<glm::vec2>& EnemyGround() const { return enemyGround_; }

private:
    // Within range of a hero on the board.
    bool Covered(glm::vec2 point) const;
    void Trace(Coordinate from, glm::ivec2 direction, std::set<std::pair<int, int>> passed,
               std::set<std::pair<int, int>>& lit) const;
    size_t Index(Coordinate cell) const { return static_cast<size_t>(cell.y * sizeX_ + cell.x); }

    int sizeX_;
    int sizeY_;
    std::vector<Tower> towers_;
    std::vector<std::optional<BoardPiece>> pieces_;
    std::vector<glm::vec2> enemyGround_;
    std::vector<glm::vec2> watchedGround_;
};

}  // namespace autoplay
