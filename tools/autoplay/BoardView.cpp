/*
 * BoardView is a snapshot of the board in cell units, each cell a unit square centred on its
 * coordinates. Empty takes the size and the towers from the level's data, Read adds the pieces
 * that stand on the tiles, and ComeFrom narrows the ground that matters. The queries then work on
 * the snapshot alone: LitCells follows the power from the towers through the connectors, while
 * Reach and AllGroundCovered measure hero ranges against sample points around the board. It does
 * not follow the level, so it has to be read again after a move.
 */
#include "BoardView.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Scene/BoardTemplates.h"
#include "Scripts/Character/Character.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/TowerPower.h"

namespace autoplay {

namespace {

// The longest-reaching enemies stop about this far outside the board's edge, where their reach
// first touches it; the others about half as far.
constexpr float kEnemyStopDistance = 1.0f;
constexpr float kGroundSpacing = 0.5f;

// The enum's value is the index into the table, so the two must keep the same order.
glm::ivec2 StepOf(EDirection direction) { return TowerPower::directions[static_cast<size_t>(direction)]; }

// Sample points on a rectangle one unit outside the board's edge. A 4 x 4 board gives x and y from
// -1.5 to 4.5: 13 points each along the bottom and the top, then 11 on each side, 48 in all.
std::vector<glm::vec2> GroundAround(int sizeX, int sizeY) {
    float left = -0.5f - kEnemyStopDistance, bottom = -0.5f - kEnemyStopDistance;
    float right = sizeX - 0.5f + kEnemyStopDistance, top = sizeY - 0.5f + kEnemyStopDistance;
    std::vector<glm::vec2> ground;
    // The small slack keeps the last column in even if the summed steps overshoot slightly.
    for (float x = left; x <= right + 1e-4f; x += kGroundSpacing) {
        ground.emplace_back(x, bottom);
        ground.emplace_back(x, top);
    }
    // Starts one step up and stops short of the top, because the first loop has already placed the
    // corners.
    for (float y = bottom + kGroundSpacing; y < top - 1e-4f; y += kGroundSpacing) {
        ground.emplace_back(left, y);
        ground.emplace_back(right, y);
    }
    return ground;
}

}  // namespace

std::vector<glm::ivec2> PortsOfConnector(const std::string& templatePath) {
    std::vector<glm::ivec2> ports;
    for (EDirection port : ConnectorPorts(templatePath)) ports.push_back(StepOf(port));
    return ports;
}

// watchedGround_ is copied from enemyGround_, so the class must declare enemyGround_ first:
// members are initialised in the order of declaration. All the ground is watched until ComeFrom
// narrows it.
BoardView::BoardView(int sizeX, int sizeY, std::vector<Tower> towers)
    : sizeX_(sizeX),
      sizeY_(sizeY),
      towers_(std::move(towers)),
      pieces_(static_cast<size_t>(sizeX * sizeY)),
      enemyGround_(GroundAround(sizeX, sizeY)),
      watchedGround_(enemyGround_) {}

// Starts from the full ground each time, so a later call replaces the earlier choice. A corner
// point such as (-1.5, -1.5) is watched when enemies come from either of its two sides.
void BoardView::ComeFrom(const std::vector<DirectionType>& sides) {
    auto from = [&](DirectionType side) { return std::find(sides.begin(), sides.end(), side) != sides.end(); };
    watchedGround_.clear();
    for (glm::vec2 point : enemyGround_) {
        bool watched = (from(DirectionType::Left) && point.x < 0) || (from(DirectionType::Right) && point.x > sizeX_ - 0.5f) ||
                       (from(DirectionType::Bottom) && point.y < 0) || (from(DirectionType::Top) && point.y > sizeY_ - 0.5f);
        if (watched) watchedGround_.push_back(point);
    }
    // With no side known, all the ground counts. This also keeps the list from being empty, as
    // Reach divides by its size.
    if (watchedGround_.empty()) watchedGround_ = enemyGround_;
}

// The board's edges lie half a unit beyond the outer cells' centres. Left and right are asked
// first, so a point off the corner such as (-1, -1) is Left, not Bottom; a point on the board has
// no side.
std::optional<DirectionType> BoardView::SideOf(glm::vec2 point) const {
    if (point.x < -0.5f) return DirectionType::Left;
    if (point.x > sizeX_ - 0.5f) return DirectionType::Right;
    if (point.y > sizeY_ - 0.5f) return DirectionType::Top;
    if (point.y < -0.5f) return DirectionType::Bottom;
    return std::nullopt;
}

BoardView BoardView::Empty(const LevelInfo& info) {
    std::vector<Tower> towers;
    for (const TowerPowerInfo& tower : info.centrePowers) {
        Tower seen{tower.coord, {}};
        for (EDirection direction : tower.directions) seen.directions.push_back(StepOf(direction));
        towers.push_back(std::move(seen));
    }
    return BoardView(info.sizeX, info.sizeY, std::move(towers));
}

BoardView BoardView::Read(const LevelController& level) {
    BoardView view = Empty(level.levelInfo);
    for (int x = 0; x < level.sizeX; ++x)
        for (int y = 0; y < level.sizeY; ++y) {
            TileObject* tile = level.GetTileObject({x, y});
            // A missing tile and an empty one both give null here; both casts then fail and the
            // cell stays free.
            ISelectableObject* piece = tile ? tile->GetSelectable() : nullptr;
            if (auto* hero = dynamic_cast<Character*>(piece)) {
                // The range comes from the hero's own stats on the board. Connectors get 0 and
                // carry ports instead.
                view.Put({x, y}, {BoardPiece::Kind::Hero, hero->characterID, hero->level, hero->characterStats.range, {}});
            } else if (auto* part = dynamic_cast<ConnectorPart*>(piece)) {
                BoardPiece seen{BoardPiece::Kind::Connector, part->ID, part->level, 0, {}};
                for (EDirection port : part->directions) seen.ports.push_back(StepOf(port));
                view.Put({x, y}, std::move(seen));
            }
        }
    return view;
}

bool BoardView::OnBoard(Coordinate cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < sizeX_ && cell.y < sizeY_; }

bool BoardView::IsTower(Coordinate cell) const {
    return std::any_of(towers_.begin(), towers_.end(), [&](const Tower& tower) { return tower.cell == cell; });
}

const std::optional<BoardPiece>& BoardView::PieceOn(Coordinate cell) const { return pieces_.at(Index(cell)); }

// The order matters: PieceOn looks the cell up by index, so OnBoard has to rule out cells beyond
// the edge first.
bool BoardView::IsFree(Coordinate cell) const { return OnBoard(cell) && !IsTower(cell) && !PieceOn(cell); }

void BoardView::Put(Coordinate cell, BoardPiece piece) { pieces_.at(Index(cell)) = std::move(piece); }

std::set<std::pair<int, int>> BoardView::LitCells() const {
    std::set<std::pair<int, int>> lit;
    for (const Tower& tower : towers_)
        for (glm::ivec2 direction : tower.directions) Trace(tower.cell, direction, {}, lit);
    return lit;
}

// Walks from a cell in one direction and lights each cell it enters. passed is taken by value, so
// every branch remembers only its own path: branches may cross each other, but a loop of
// connectors ends when a path comes back to a cell it has been on.
void BoardView::Trace(Coordinate from, glm::ivec2 direction, std::set<std::pair<int, int>> passed,
                      std::set<std::pair<int, int>>& lit) const {
    Coordinate cell = from;
    for (;;) {
        cell = Coordinate(cell.ToVectorInt() + direction);
        if (!OnBoard(cell) || IsTower(cell) || !passed.insert({cell.x, cell.y}).second) return;
        lit.insert({cell.x, cell.y});
        const std::optional<BoardPiece>& piece = PieceOn(cell);
        // Empty cells and heroes let the power pass straight on; only a connector turns or stops
        // it.
        if (!piece || piece->kind != BoardPiece::Kind::Connector) continue;
        std::vector<glm::ivec2> exits = piece->ports;
        // Power moving (1, 0) enters through the port that faces (-1, 0). With ports (-1, 0) and
        // (0, 1) it leaves upward; without a port facing it, the connector's cell is lit but
        // nothing beyond it.
        auto entry = std::find(exits.begin(), exits.end(), -direction);
        if (entry == exits.end()) return;
        exits.erase(entry);
        for (glm::ivec2 exit : exits) Trace(cell, exit, passed, lit);
        // The recursive calls have taken over from here, one for each remaining port.
        return;
    }
}

// The set is ordered, so the cells come out by x and then by y, the same for the same board.
std::vector<Coordinate> BoardView::FreeLitCells() const {
    std::vector<Coordinate> cells;
    for (auto [x, y] : LitCells())
        if (IsFree({x, y})) cells.emplace_back(x, y);
    return cells;
}

// Measured from the centre of the hero's cell, with the limit included: a hero on (0, 0) with
// range 1.5 covers (-1.5, 0) but not (-1.5, 0.5), about 1.58 away.
bool BoardView::Covered(glm::vec2 point) const {
    for (int x = 0; x < sizeX_; ++x)
        for (int y = 0; y < sizeY_; ++y)
            if (const auto& piece = PieceOn({x, y}); piece && piece->kind == BoardPiece::Kind::Hero &&
                                                     glm::distance(glm::vec2(x, y), point) <= piece->range)
                return true;
    return false;
}

bool BoardView::AllGroundCovered() const {
    return std::all_of(watchedGround_.begin(), watchedGround_.end(), [&](glm::vec2 point) { return Covered(point); });
}

// The share of the watched ground, from 0 to 1, that a hero with this range would reach from the
// cell. With newGroundOnly, points that heroes on the board already cover are not counted, yet the
// divisor stays the same: of 48 points, 12 in range with 4 of them covered give 8 / 48, about
// 0.17.
float BoardView::Reach(Coordinate cell, float range, bool newGroundOnly) const {
    glm::vec2 at(cell.x, cell.y);
    auto reached = std::count_if(watchedGround_.begin(), watchedGround_.end(), [&](glm::vec2 point) {
        return glm::distance(at, point) <= range && !(newGroundOnly && Covered(point));
    });
    return static_cast<float>(reached) / static_cast<float>(watchedGround_.size());
}

}  // namespace autoplay
