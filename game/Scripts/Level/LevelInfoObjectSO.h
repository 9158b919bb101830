#pragma once
#include "Scripts/Level/LevelInfo.h"
#include "Scripts/Level/SpawnInfo.h"

// One level of the catalogue: its board and its enemy plan.
struct LevelInfoObjectSO {
    LevelInfo levelInfo;
    SpawnInfo spawnInfo;
};
