/*
 * Rejects negative indices before the unsigned cast, then copies out the entry's spawn plan.
 */
#include "Scripts/Level/LevelContainerSO.h"

std::optional<SpawnInfo> LevelContainerSO::GetSpawnInfo(int level) const {
    if (level < 0 || static_cast<size_t>(level) >= levelInfos.size()) return std::nullopt;
    return levelInfos[static_cast<size_t>(level)].spawnInfo;
}
