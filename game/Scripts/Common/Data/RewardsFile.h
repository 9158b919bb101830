#pragma once
// rewards.json: the pieces a win grants, by the level number the win raises the stored level to.
#include <string>

#include "Scripts/ItemData/ItemObjectContainerSO.h"
#include "Scripts/RewardWinSO.h"

RewardWinSO ReadRewardsFile(const std::string& folder, const ItemObjectContainerSO& items, int levelCount);
