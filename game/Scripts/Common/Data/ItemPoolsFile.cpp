/*
 * Reads the card pool of each level listed in item_pools.json, together with its scripted deals.
 * Pool and deals alike hold pointers to items owned by the container passed in, which must
 * therefore outlive the result.
 */
#include "Scripts/Common/Data/ItemPoolsFile.h"

#include <algorithm>

#include "Scripts/Common/Data/DataFields.h"

namespace {
std::vector<const ItemIngameSO*> ReadPieces(const DataReader& entry, const ItemObjectContainerSO& items) {
    std::vector<const ItemIngameSO*> pieces;
    for (const auto& piece : entry.Array("items")) pieces.push_back(ReadPieceReference(piece, items));
    return pieces;
}

// False for an empty list, so a pool with no items fails the hero check. The pointers must not be
// null.
bool HasType(const std::vector<const ItemIngameSO*>& pieces, ItemType type) {
    return std::any_of(pieces.begin(), pieces.end(), [type](const ItemIngameSO* p) { return p->itemType == type; });
}
}  // namespace

ItemPoolDirector ReadItemPoolsFile(const std::string& folder, const ItemObjectContainerSO& items, int levelCount) {
    auto json = DataReader::ParseFile(folder, "item_pools.json");
    DataReader root(json, "item_pools.json", "");
    ItemPoolDirector director;
    std::set<int> levels;
    for (const auto& entry : root.Array("poolInfos")) {
        ItemPoolInfo pool;
        pool.level = ReadLevelNumber(entry, levelCount, levels);
        pool.items = ReadPieces(entry, items);
        // Every random deal holds a hero and, now and then, a connector part.
        if (!HasType(pool.items, ItemType::Character)) entry.Fail("items", "expected at least one hero");
        if (!HasType(pool.items, ItemType::Connector)) entry.Fail("items", "expected at least one connector part");
        // The list of scripted deals may be empty, but a deal that is listed needs an item. The
        // hero and connector rule covers the pool's own items, not each deal.
        for (const auto& deal : entry.Array("defaultItemPools")) {
            DefaultItemPoolInfo scripted{ReadPieces(deal, items)};
            if (scripted.items.empty()) deal.Fail("items", "expected at least one item");
            pool.defaultItemPools.push_back(std::move(scripted));
        }
        director.poolInfos.push_back(std::move(pool));
    }
    return director;
}
