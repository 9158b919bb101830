#pragma once
#include <vector>

#include "Scripts/ItemData/PowerCardInfo.h"

// The power-card catalogue, one entry per card kind; searched by powerCardType.
struct PowerCardSO {
    std::vector<PowerCardInfo> powerCardInfos;
};
