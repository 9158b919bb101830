#pragma once
#include <vector>

#include "Scripts/Level/Coordinate.h"
#include "Scripts/Level/EDirection.h"

// A power tower of a level: the cell it stands on (that tile counts as occupied) and the
// directions of its power lines, in the order they are traced.
struct TowerPowerInfo {
    Coordinate coord;
    std::vector<EDirection> directions;
};
