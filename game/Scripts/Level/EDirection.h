#pragma once
// The direction of a power line. Tables of grid steps (towers, connector parts) are indexed by
// these numbers in this order: UP (0, +1), DOWN (0, -1), LEFT (-1, 0), RIGHT (+1, 0).
#include <cstdint>

enum class EDirection : int32_t {
    UP = 0,
    DOWN = 1,
    LEFT = 2,
    RIGHT = 3,
};
