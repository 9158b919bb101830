#pragma once
#include <string>

#include "Scripts/ItemData/EBoosterType.h"
#include "Scripts/ItemData/ItemObjectSO.h"

// A booster definition; nothing in the game acts on boosters yet.
class ItemBoosterObjectSO : public ItemObjectSO {
public:
    EBoosterType boosterType = EBoosterType::Freeze;
    int levelUnlock = 0;
    int price = 0;
    std::string description;
    std::string tutorialDescription;
};
