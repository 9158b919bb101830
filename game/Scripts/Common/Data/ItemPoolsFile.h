#pragma once
// item_pools.json: the card pools of the levels that have one, with their scripted first deals.
// A level without a pool deals from the player's line-up and every connector part.
#include <string>

#include "Scripts/ItemData/ItemObjectContainerSO.h"
#include "Scripts/Manager/ItemPoolDirector.h"

ItemPoolDirector ReadItemPoolsFile(const std::string& folder, const ItemObjectContainerSO& items, int levelCount);
