#pragma once
#include "Scripts/ItemData/ItemObjectSO.h"

// A resource such as a currency; nothing in the game acts on it.
class ItemResourceObjectSO : public ItemObjectSO {};
