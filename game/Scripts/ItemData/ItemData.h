#pragma once
#include "Scripts/ItemData/ItemType.h"

// One owned item of the player's saved list; quantity above 0 means owned.
struct ItemData {
    int itemID = 0;
    ItemType itemType = ItemType::Character;
    int quantity = 0;

    ItemData() = default;
    ItemData(int id, ItemType itemType) : ItemData(id, itemType, 1) {}
    ItemData(int id, ItemType itemType, int quantity) : itemID(id), itemType(itemType), quantity(quantity) {}
};
