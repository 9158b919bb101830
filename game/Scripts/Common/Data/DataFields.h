#pragma once
// Field kinds shared by several data files.
#include <set>
#include <string>

#include "Scripts/Common/Data/DataReader.h"
#include "Scripts/ItemData/CharacterStats.h"
#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/ItemData/ItemObjectContainerSO.h"

// An enumeration stored as its number, 0 to count - 1.
template <class E>
E ReadEnum(const DataReader& reader, const std::string& field, int count) {
    return static_cast<E>(reader.IntInRange(field, 0, count - 1));
}

// The eleven stats; every field is required. Limits that hold for heroes and enemies alike are
// checked here (no negative armour, crit rate 0 to 100, ...); callers check their own.
CharacterStats ReadCharacterStats(const DataReader& stats);

// A piece named as {"itemType": t, "ID": id}: a hero or a connector part of the catalogue.
const ItemIngameSO* ReadPieceReference(const DataReader& reference, const ItemObjectContainerSO& items);

// A level number in 1..levelCount that no earlier entry of the same list used.
int ReadLevelNumber(const DataReader& entry, int levelCount, std::set<int>& used);
