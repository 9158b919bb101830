#pragma once
#include <optional>
#include <vector>

#include "Scripts/Level/LevelInfoObjectSO.h"

// The level catalogue, in play order: entry 0 is level 1, entry n - 1 is level n.
struct LevelContainerSO {
    std::vector<LevelInfoObjectSO> levelInfos;

    // Takes the 0-based entry index (not the level number); no value outside the catalogue.
    std::optional<SpawnInfo> GetSpawnInfo(int level) const;
};
