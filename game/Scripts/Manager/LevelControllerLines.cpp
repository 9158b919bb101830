/*
 * Traces power lines by stepping from cell to cell and recursing where a connector has several
 * exits. Path and visited cells are passed by value, so each branch extends its own copy, while
 * result is shared and its size limits all branches together.
 */
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/LevelController.h"

std::vector<PowerLine> LevelController::GetLines(Coordinate start, glm::ivec2 direction) const {
    std::vector<PowerLine> result;
    TraceLine(start, direction, {}, result, {});
    return result;
}

void LevelController::TraceLine(Coordinate currentPos, glm::ivec2 direction, PowerLine currentPath,
                                std::vector<PowerLine>& result, std::unordered_set<Coordinate> visited) const {
    for (int step = 0; step < kMaxTraceSteps; ++step) {
        currentPos = Coordinate(currentPos.ToVectorInt() + direction);
        TileObject* tile = GetTileObject(currentPos);
        if (!tile || tile->isOccupied || visited.contains(currentPos)) break;
        visited.insert(currentPos);
        currentPath.emplace_back(tile);

        auto* connector = dynamic_cast<ConnectorPart*>(tile->GetSelectable());
        if (!connector) continue;
        auto exits = connector->GetOrtherDirections(direction);
        // The connector's tile is already in the path, so a line it stops still ends on it.
        if (!exits || exits->empty()) break;
        if (exits->size() == 1) {
            direction = exits->front();
            continue;
        }
        for (glm::ivec2 exit : *exits) {
            if (static_cast<int>(result.size()) >= kMaxLinesPerTrace) return;
            TraceLine(currentPos, exit, currentPath, result, visited);
        }
        // The branches have recorded their lines with the shared beginning included; leaving the
        // loop instead would add that beginning as an extra line.
        return;
    }
    if (!currentPath.empty() && static_cast<int>(result.size()) < kMaxLinesPerTrace)
        result.push_back(std::move(currentPath));
}
