#pragma once
// The item family: everything the player can own, buy or meet. The concrete class and itemType
// agree (type Character is a CharacterObjectSO, Connector a ConnectorObjectSO), because callers
// dispatch on itemType and then treat the item as that class.
#include <string>

#include "Scripts/ItemData/ItemType.h"

class ItemObjectSO {
public:
    virtual ~ItemObjectSO() = 0;

    int ID = 0;  // unique within its itemType
    std::string itemName;
    std::string assetPath;  // carried, not read
    ItemType itemType = ItemType::Character;
    std::string icon;  // image name

protected:
    ItemObjectSO() = default;
    ItemObjectSO(const ItemObjectSO&) = default;
    ItemObjectSO& operator=(const ItemObjectSO&) = default;
};

inline ItemObjectSO::~ItemObjectSO() = default;
