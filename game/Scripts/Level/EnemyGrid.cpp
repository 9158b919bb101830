/*
 * Keeps each enemy's list index in the cell where it stands and answers a box search with those
 * indices. Every search enters through Near, which rebuilds the grid if the roster's version has
 * changed and otherwise rebins only the enemies that moved since the last search. Between searches
 * the transform callbacks OnMoved and OnGone update entries_ and stale_, with the list index as
 * their key. A key therefore holds for one roster version only.
 */
#include "Scripts/Level/EnemyGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include <glm/common.hpp>

EnemyGrid::~EnemyGrid() { Unwatch(); }

void EnemyGrid::Unwatch() {
    for (const Entry& entry : entries_)
        if (entry.transform && entry.transform->watcher() == this) entry.transform->Watch(nullptr);
}

void EnemyGrid::Rebuild(const EnemyRoster& roster) {
    Unwatch();
    entries_.assign(roster.size(), Entry{});
    stale_.clear();
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (uint32_t key = 0; key < entries_.size(); ++key) {
        Enemy* enemy = roster[key].Get();
        if (!enemy) continue;  // an empty handle never fills again
        entries_[key].transform = &enemy->transform();
        enemy->transform().Watch(this, key);
        glm::vec2 at = GetEnemiesExtension::PlanePosition(*enemy);
        if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    // With no finite position seen, the box is still inverted, so it becomes a single point at
    // zero.
    if (low.x > high.x) low = high = glm::vec2(0);
    float side = std::max(high.x - low.x, high.y - low.y) + 2 * kCellSize;
    cellSize_ = std::max(kCellSize, side / kMostCellsPerSide);
    origin_ = low - glm::vec2(cellSize_);
    // Enemies spanning x 0 to 10 and y 0 to 4 give cellSize_ 1, origin_ (-1, -1) and size_ 12 by
    // 6. A span of 254 gives cells of side 2.
    size_ = glm::clamp(glm::ivec2(glm::ceil((high - origin_) / cellSize_)) + 1, 1, kMostCellsPerSide);
    for (auto& cell : cells_) cell.clear();
    cells_.resize(static_cast<size_t>(size_.x * size_.y) + 1);
    for (uint32_t key = 0; key < entries_.size(); ++key) Rebin(key);
    version_ = roster.version();
}

glm::ivec2 EnemyGrid::Clamped(glm::vec2 point) const {
    // Clamped while still float, because converting a float beyond the range of int is undefined.
    glm::vec2 cell = glm::clamp(glm::floor((point - origin_) / cellSize_), glm::vec2(0), glm::vec2(size_ - 1));
    return glm::ivec2(cell);
}

int EnemyGrid::CellOf(glm::vec2 point) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return size_.x * size_.y;
    glm::ivec2 cell = Clamped(point);
    return cell.y * size_.x + cell.x;
}

void EnemyGrid::Rebin(uint32_t key) {
    Entry& entry = entries_[key];
    if (!entry.transform) return;
    int cell = CellOf(glm::vec2(entry.transform->position()));
    if (cell == entry.cell) return;
    Lift(key);
    Place(key, cell);
}

void EnemyGrid::Place(uint32_t key, int cell) {
    entries_[key].cell = cell;
    cells_[cell].push_back(key);
}

void EnemyGrid::Lift(uint32_t key) {
    Entry& entry = entries_[key];
    if (entry.cell < 0) return;
    auto& cell = cells_[entry.cell];
    // Order inside a cell does not matter: a search sorts what it gathers.
    *std::find(cell.begin(), cell.end(), key) = cell.back();
    cell.pop_back();
    entry.cell = -1;
}

void EnemyGrid::OnMoved(engine::Transform&, uint32_t key) {
    Entry& entry = entries_[key];
    if (entry.stale) return;
    // The flag queues a key once however often it moves; its position is read in the next Near.
    entry.stale = true;
    stale_.push_back(key);
}

void EnemyGrid::OnGone(engine::Transform&, uint32_t key) {
    Lift(key);
    // The key may still wait in stale_; Rebin skips it because the transform is null.
    entries_[key].transform = nullptr;
}

void EnemyGrid::Near(const EnemyRoster& roster, glm::vec2 low, glm::vec2 high, std::vector<uint32_t>& found) {
    if (roster.version() != version_) Rebuild(roster);
    for (uint32_t key : stale_) {
        entries_[key].stale = false;
        Rebin(key);
    }
    stale_.clear();
    found.clear();
    if (!std::isfinite(low.x) || !std::isfinite(low.y) || !std::isfinite(high.x) || !std::isfinite(high.y)) {
        for (uint32_t key = 0; key < entries_.size(); ++key)
            if (entries_[key].cell >= 0) found.push_back(key);
        return;
    }
    if (low.x > high.x || low.y > high.y) return;
    // Enemies beyond the grid sit in edge cells, so a box clamped the same way still reaches them.
    glm::ivec2 from = Clamped(low), to = Clamped(high);
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) {
            const auto& cell = cells_[y * size_.x + x];
            found.insert(found.end(), cell.begin(), cell.end());
        }
    const auto& lost = cells_.back();
    found.insert(found.end(), lost.begin(), lost.end());
    // Cells are gathered row by row, so sorting restores list order. A key sits in one cell at a
    // time, so none repeats.
    std::sort(found.begin(), found.end());
}
