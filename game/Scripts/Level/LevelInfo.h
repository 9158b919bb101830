#pragma once
#include <vector>

#include "Scripts/Level/Coordinate.h"
#include "Scripts/Level/TowerPowerInfo.h"

// The board of a level. Lookups hand out the catalogue's own object; callers only read it.
struct LevelInfo {
    int sizeX = 0;  // columns x = 0 .. sizeX - 1
    int sizeY = 0;  // rows y = 0 .. sizeY - 1
    std::vector<TowerPowerInfo> centrePowers;  // in build order
    std::vector<Coordinate> listWall;          // kept for the data's sake; the wall frame follows the board
};
