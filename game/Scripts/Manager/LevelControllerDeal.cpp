#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/ItemPoolDirector.h"
#include "Scripts/Manager/LevelController.h"

// Until dealing is written: the first three pieces of the stored level's pool.
std::vector<const ItemIngameSO*> LevelController::GetItems() {
    const ItemPoolDirector* director = GameManager::Instance()->itemPoolDirector;
    if (!director) return {};
    for (const ItemPoolInfo& pool : director->poolInfos) {
        if (pool.level != DataManager::Level()) continue;
        std::vector<const ItemIngameSO*> deal(pool.items.begin(), pool.items.begin() + std::min<size_t>(3, pool.items.size()));
        ++countShuffleItem;
        return deal;
    }
    return {};
}
