/*
 * Reads and checks values that several data files have in common, reporting a bad one through the
 * reader's Fail, which throws. Fields are read in a fixed order, so the first bad one is the one
 * reported.
 */
#include "Scripts/Common/Data/DataFields.h"

CharacterStats ReadCharacterStats(const DataReader& stats) {
    CharacterStats s;
    s.id = stats.Int("id");
    s.level = stats.IntAtLeast("level", 0);
    s.exp = stats.IntAtLeast("exp", 0);
    s.health = stats.IntAtLeast("health", 0);
    s.armor = stats.IntAtLeast("armor", 0);  // the damage intake divides by armor + 100
    s.damage = stats.IntAtLeast("damage", 0);
    s.atkSpeed = stats.FloatAtLeast("atkSpeed", 0.0f);
    s.range = stats.FloatAtLeast("range", 0.0f);
    s.speed = stats.FloatAtLeast("speed", 0.0f);
    s.critRate = stats.IntInRange("critRate", 0, 100);
    s.critDamage = stats.IntAtLeast("critDamage", 0);
    return s;
}

// The result is never null and is the object GetItemObject returned, not a copy. Failures name no
// field, because the pair of type and ID is at fault. The cast is needed as a type within 0 to 3
// does not prove the item is a piece.
const ItemIngameSO* ReadPieceReference(const DataReader& reference, const ItemObjectContainerSO& items) {
    int type = reference.IntInRange("itemType", 0, 3);
    int id = reference.Int("ID");
    std::string named = "itemType " + std::to_string(type) + " and ID " + std::to_string(id);
    const ItemObjectSO* item = items.GetItemObject(id, static_cast<ItemType>(type));
    if (item == nullptr) reference.Fail("", "no item with " + named + " in items.json");
    auto piece = dynamic_cast<const ItemIngameSO*>(item);
    if (piece == nullptr) reference.Fail("", "the item with " + named + " is not a hero or a connector part");
    return piece;
}

// Pass the same set for all entries of one list and a new one for the next list; an accepted
// number stays in it.
int ReadLevelNumber(const DataReader& entry, int levelCount, std::set<int>& used) {
    int level = entry.IntInRange("level", 1, levelCount);
    if (!used.insert(level).second)
        entry.Fail("level", "level " + std::to_string(level) + " is already used by an earlier entry");
    return level;
}
