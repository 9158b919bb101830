#pragma once
// The spawner's enemies binned by where they stand in the plane, so that a search around a point
// reads only the enemies near it instead of the whole list. It never changes a search's result: a
// listed enemy that moves (itself, or through an object above it) is binned again before the next
// search, any change to the list starts the grid again, and what a search is handed is a superset
// of what it finds, which it still tests one by one in list order.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Level/EnemyRoster.h"
#include "engine/core/Transform.h"

class EnemyGrid final : engine::TransformWatcher {
public:
    // Square cells of this side (world units, about an enemy's size) over where the enemies stood
    // when the list last changed; those that go beyond sit in the edge cells.
    static constexpr float kCellSize = 1.0f;
    static constexpr int kMostCellsPerSide = 128;

    EnemyGrid() = default;
    ~EnemyGrid();
    EnemyGrid(const EnemyGrid&) = delete;
    EnemyGrid& operator=(const EnemyGrid&) = delete;

    // The indices into roster, ascending, of every listed enemy that may stand within the box
    // [low, high]; a box that is not finite gets them all.
    void Near(const EnemyRoster& roster, glm::vec2 low, glm::vec2 high, std::vector<uint32_t>& found);

private:
    struct Entry {
        engine::Transform* transform = nullptr;  // none once gone, or for a handle already empty
        int cell = -1;
        bool stale = false;
    };

    void Rebuild(const EnemyRoster& roster);
    void Unwatch();
    void Rebin(uint32_t key);
    void Place(uint32_t key, int cell);
    void Lift(uint32_t key);
    // The cell of a point, clamped to the grid; kLost for one that is not finite.
    int CellOf(glm::vec2 point) const;
    glm::ivec2 Clamped(glm::vec2 point) const;
    void OnMoved(engine::Transform& transform, uint32_t key) override;
    void OnGone(engine::Transform& transform, uint32_t key) override;

    std::vector<Entry> entries_;  // by index in the list
    // The cells, row by row, then one for the enemies with no finite position (searched always).
    std::vector<std::vector<uint32_t>> cells_;
    std::vector<uint32_t> stale_;
    uint64_t version_ = ~uint64_t{0};
    glm::vec2 origin_{0};
    glm::ivec2 size_{0};
    float cellSize_ = kCellSize;
};
