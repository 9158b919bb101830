#pragma once
#include <string>
#include <vector>

#include "Scripts/ItemData/PowerCardType.h"

struct PowerCardInfo {
    std::string powerCardName;         // as authored; the popup composes its own text
    PowerCardType powerCardType = PowerCardType::IncreaseCritRate;
    std::string powerCardDescription;  // as authored; the popup composes its own text
    std::string powerCardIcon;         // image name
    std::vector<int> powerCardValues;  // element k - 1 is the value at card level k
};
