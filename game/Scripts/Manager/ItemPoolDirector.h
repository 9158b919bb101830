#pragma once
// The card pools of the levels. Pieces are owned by the item catalogue.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"

// The cards of one scripted deal.
struct DefaultItemPoolInfo {
    std::vector<const ItemIngameSO*> items;
};

struct ItemPoolInfo {
    int level = 0;                                    // the level number it serves
    std::vector<const ItemIngameSO*> items;           // what random deals draw from
    std::vector<DefaultItemPoolInfo> defaultItemPools;  // the level's first deals, in order
};

struct ItemPoolDirector {
    std::vector<ItemPoolInfo> poolInfos;

    // The first pool of the level, or nullptr.
    const ItemPoolInfo* GetPoolInfo(int level) const;
};
