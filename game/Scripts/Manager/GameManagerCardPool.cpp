#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"

ItemPoolInfo GameManager::GetListItemToUse(int level) const {
    if (itemPoolDirector)
        if (const ItemPoolInfo* pool = itemPoolDirector->GetPoolInfo(level)) return *pool;

    ItemPoolInfo pool;
    DataManager* data = DataManager::Instance();
    if (!data || !data->itemObjectContainer) return pool;
    const ItemObjectContainerSO& catalogue = *data->itemObjectContainer;
    // A line-up ID the catalogue does not know, or an entry of the wrong class, is left out: a
    // card must be a piece that can be placed.
    for (int id : data->GetLineUp())
        if (const auto* hero = catalogue.GetItemObject<CharacterObjectSO>(id, ItemType::Character))
            pool.items.push_back(hero);
    for (const ConnectorObjectSO* part : catalogue.GetItemObjects<ConnectorObjectSO>(ItemType::Connector))
        if (part) pool.items.push_back(part);
    return pool;
}
