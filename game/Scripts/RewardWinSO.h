#pragma once
// What a win grants: the pieces listed under the level number that the win raises the stored
// level to.
#include <vector>

#include "Scripts/ItemData/ItemIngameSO.h"

struct RewardInfo {
    int level = 0;
    std::vector<const ItemIngameSO*> reward;  // each grants quantity 1; owned by the item catalogue
};

struct RewardWinSO {
    std::vector<RewardInfo> rewards;

    // The first reward of this level, or nullptr.
    const RewardInfo* GetReward(int level) const;
};
