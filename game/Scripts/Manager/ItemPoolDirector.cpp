/*
 * Finds a level's pool by linear search; the result points into poolInfos, so changing that vector
 * can invalidate it.
 */
#include "Scripts/Manager/ItemPoolDirector.h"

#include <algorithm>

const ItemPoolInfo* ItemPoolDirector::GetPoolInfo(int level) const {
    auto pool = std::find_if(poolInfos.begin(), poolInfos.end(), [level](const ItemPoolInfo& p) { return p.level == level; });
    return pool == poolInfos.end() ? nullptr : &*pool;
}
