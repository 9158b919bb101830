/*
 * Names the kinds of booster a definition can carry, each with an explicit number.
 */
#pragma once
#include <cstdint>

enum class EBoosterType : int32_t {
    Freeze = 0,
    CatSelect = 1,
    RemoveHole = 2,
};
