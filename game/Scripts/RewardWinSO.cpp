/*
 * Looks a level up by linear scan; the pointer returned points into rewards.
 */
#include "Scripts/RewardWinSO.h"

const RewardInfo* RewardWinSO::GetReward(int level) const {
    for (const auto& info : rewards)
        if (info.level == level) return &info;
    return nullptr;
}
