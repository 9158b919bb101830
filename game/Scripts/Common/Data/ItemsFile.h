#pragma once
// items.json: the item catalogue. Each entry names its class in "class"; the class decides the
// itemType it must have: CharacterObjectSO 0, ConnectorObjectSO 1, ItemBoosterObjectSO 2, and
// the cosmetic kinds ItemAvatarObjectSO, ItemAvatarFrameObjectSO and ItemResourceObjectSO 3.
#include <string>

#include "Scripts/ItemData/ItemObjectContainerSO.h"

ItemObjectContainerSO ReadItemsFile(const std::string& folder);
