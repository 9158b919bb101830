#pragma once
#include "Scripts/ItemData/ItemObjectSO.h"

// A piece that can be bought in a level: a hero or a connector part.
class ItemIngameSO : public ItemObjectSO {
public:
    ~ItemIngameSO() override = 0;

    int price = 0;  // gold; also the base of sell prices
};

inline ItemIngameSO::~ItemIngameSO() = default;
