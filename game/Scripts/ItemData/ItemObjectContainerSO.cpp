/*
 * Finds catalogue entries by a linear scan that matches ID and itemType together, since an ID is
 * unique only within its type. Duplicates resolve to the earliest entry, and entries must be
 * non-null because each is dereferenced.
 */
#include "Scripts/ItemData/ItemObjectContainerSO.h"

int ItemObjectContainerSO::FirstIndexOf(int id, ItemType itemType) const {
    for (size_t i = 0; i < container.size(); ++i)
        if (container[i]->itemType == itemType && container[i]->ID == id) return static_cast<int>(i);
    return -1;
}

const ItemObjectSO* ItemObjectContainerSO::GetItemObject(int id, ItemType itemType) const {
    int index = FirstIndexOf(id, itemType);
    return index < 0 ? nullptr : container[static_cast<size_t>(index)].get();
}
