#pragma once
#include "Scripts/ItemData/ItemObjectSO.h"

// A cosmetic avatar; nothing in the game acts on it.
class ItemAvatarObjectSO : public ItemObjectSO {};
