#pragma once
#include "Scripts/ItemData/ItemObjectSO.h"

// A cosmetic avatar frame; nothing in the game acts on it.
class ItemAvatarFrameObjectSO : public ItemObjectSO {
public:
    bool isVIPFrame = false;
};
