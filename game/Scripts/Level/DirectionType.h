#pragma once
// The edge of the spawn rectangle on which a turn's enemies appear.
#include <cstdint>

enum class DirectionType : int32_t {
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
};
