#pragma once
// What kind of thing an item is; together with its ID it identifies the item.
#include <cstdint>

enum class ItemType : int32_t {
    Character = 0,
    Connector = 1,
    Booster = 2,
    Currency = 3,
};
