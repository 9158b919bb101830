#pragma once
// The item catalogue: the one owner of every item definition, any kinds mixed. Everything else
// (rewards, card pools, start heroes) points into it.
#include <memory>
#include <vector>

#include "Scripts/ItemData/ItemObjectSO.h"

class ItemObjectContainerSO {
public:
    bool isMainContainer = false;  // carried, not read
    std::vector<std::unique_ptr<ItemObjectSO>> container;

    // The first entry with this ID and itemType, or nullptr.
    const ItemObjectSO* GetItemObject(int id, ItemType itemType) const;

    // The first entry with this ID and itemType as a T; nullptr when there is none or when that
    // first entry is not a T (the search stops at it).
    template <class T>
    const T* GetItemObject(int id, ItemType itemType) const {
        int index = -1;
        return GetItemObject<T>(id, itemType, index);
    }

    // As above; index becomes the first entry's position, or -1 when there is none.
    template <class T>
    const T* GetItemObject(int id, ItemType itemType, int& index) const {
        index = FirstIndexOf(id, itemType);
        return index < 0 ? nullptr : dynamic_cast<const T*>(container[static_cast<size_t>(index)].get());
    }

    // One element per entry of this itemType, in catalogue order: the entry as a T, or nullptr
    // in its place when it is not a T.
    template <class T>
    std::vector<const T*> GetItemObjects(ItemType itemType) const {
        std::vector<const T*> items;
        for (const auto& item : container)
            if (item->itemType == itemType) items.push_back(dynamic_cast<const T*>(item.get()));
        return items;
    }

private:
    int FirstIndexOf(int id, ItemType itemType) const;
};
