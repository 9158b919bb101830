/*
 * Builds the item catalogue from items.json, choosing the concrete type of each item by the class
 * name in its entry. ReadItem looks the name up in a table, lets the matching reader create the
 * object and fill its own fields, and then sets the fields that all items share. A new kind of
 * item needs a reader and a row in that table. ReadItemsFile then refuses IDs that clash.
 */
#include "Scripts/Common/Data/ItemsFile.h"

#include <map>
#include <set>
#include <utility>

#include "Scripts/Common/Data/DataFields.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "Scripts/ItemData/ItemAvatarFrameObjectSO.h"
#include "Scripts/ItemData/ItemAvatarObjectSO.h"
#include "Scripts/ItemData/ItemBoosterObjectSO.h"
#include "Scripts/ItemData/ItemResourceObjectSO.h"

namespace {
// The hero-info popup shows this many skill lines.
constexpr size_t kSkillLinesShown = 3;

std::unique_ptr<ItemObjectSO> ReadCharacter(const DataReader& entry) {
    // Needed here only to compare with the stats; ReadItem stores the ID in the finished item.
    int id = entry.Int("ID");
    auto hero = std::make_unique<CharacterObjectSO>();
    hero->price = entry.IntAtLeast("price", 0);
    hero->characterType = ReadEnum<ECharacterType>(entry, "characterType", 3);
    auto stats = entry.Object("orginalStat");
    hero->orginalStat = ReadCharacterStats(stats);
    if (hero->orginalStat.id != id)
        stats.Fail("id", "expected the hero's ID " + std::to_string(id) + ", got " + std::to_string(hero->orginalStat.id));
    // Chain reach and jumps grow with the stats' level, so 0 would switch them off.
    stats.IntAtLeast("level", 1);
    hero->character = entry.NonEmptyString("character");
    // The charge fill divides by it.
    hero->numTriggerAttack = entry.IntAtLeast("numTriggerAttack", 1);
    auto skills = entry.Array("skillInfos");
    // Three is a minimum: further lines are kept as well, so a hero with five lines gets all five.
    if (skills.size() < kSkillLinesShown)
        entry.Fail("skillInfos", "expected at least " + std::to_string(kSkillLinesShown) + " lines, got " +
                                     std::to_string(skills.size()));
    for (const auto& skill : skills) hero->skillInfos.push_back({skill.Int("level"), skill.String("decs")});
    return hero;
}

std::unique_ptr<ItemObjectSO> ReadConnector(const DataReader& entry) {
    auto part = std::make_unique<ConnectorObjectSO>();
    part->price = entry.IntAtLeast("price", 0);
    part->connector = entry.NonEmptyString("connector");
    return part;
}

std::unique_ptr<ItemObjectSO> ReadBooster(const DataReader& entry) {
    auto booster = std::make_unique<ItemBoosterObjectSO>();
    booster->boosterType = ReadEnum<EBoosterType>(entry, "boosterType", 3);
    booster->levelUnlock = entry.IntAtLeast("levelUnlock", 0);
    booster->price = entry.IntAtLeast("price", 0);
    booster->description = entry.String("description");
    booster->tutorialDescription = entry.String("tutorialDescription");
    return booster;
}

std::unique_ptr<ItemObjectSO> ReadAvatarFrame(const DataReader& entry) {
    auto frame = std::make_unique<ItemAvatarFrameObjectSO>();
    frame->isVIPFrame = entry.Bool("isVIPFrame");
    return frame;
}

// Kinds with no fields of their own.
template <class T>
std::unique_ptr<ItemObjectSO> ReadPlain(const DataReader&) {
    // The entry is ignored, as ReadItem fills in the shared fields afterwards.
    return std::make_unique<T>();
}

// One row of the class table: the itemType that entries of the class must carry, and the function
// that creates the object with its own fields.
struct ItemClass {
    ItemType itemType;
    std::unique_ptr<ItemObjectSO> (*read)(const DataReader& entry);
};

const std::map<std::string, ItemClass>& ItemClasses() {
    // Built on the first call and never changed afterwards, so references into it, such as the one
    // ReadItem holds, stay valid.
    static const std::map<std::string, ItemClass> classes = {
        {"CharacterObjectSO", {ItemType::Character, ReadCharacter}},
        {"ConnectorObjectSO", {ItemType::Connector, ReadConnector}},
        {"ItemBoosterObjectSO", {ItemType::Booster, ReadBooster}},
        {"ItemAvatarObjectSO", {ItemType::Currency, ReadPlain<ItemAvatarObjectSO>}},
        {"ItemAvatarFrameObjectSO", {ItemType::Currency, ReadAvatarFrame}},
        {"ItemResourceObjectSO", {ItemType::Currency, ReadPlain<ItemResourceObjectSO>}},
    };
    return classes;
}

std::unique_ptr<ItemObjectSO> ReadItem(const DataReader& entry) {
    std::string className = entry.String("class");
    auto found = ItemClasses().find(className);
    // Fail throws, so the line below never dereferences the end iterator.
    if (found == ItemClasses().end()) entry.Fail("class", "unknown item class \"" + className + "\"");
    const ItemClass& itemClass = found->second;

    int id = entry.Int("ID");
    // The file states the type although the class already decides it, and the two must agree. An
    // ItemBoosterObjectSO with itemType 1 passes this range but fails the comparison below, which
    // expects 2.
    int type = entry.IntInRange("itemType", 0, 3);
    int expected = static_cast<int>(itemClass.itemType);
    if (type != expected)
        entry.Fail("itemType", "a " + className + " has itemType " + std::to_string(expected) + ", got " + std::to_string(type));

    // Runs after the type check, so a wrong itemType is reported before any fault in the fields of
    // the class. The reader leaves ID, itemType and the names unset for the lines below to fill.
    auto item = itemClass.read(entry);
    item->ID = id;
    item->itemType = itemClass.itemType;
    item->itemName = entry.NonEmptyString("itemName");
    item->assetPath = entry.String("assetPath");
    item->icon = entry.String("icon");
    return item;
}
}  // namespace

ItemObjectContainerSO ReadItemsFile(const std::string& folder) {
    auto json = DataReader::ParseFile(folder, "items.json");
    DataReader root(json, "items.json", "");
    ItemObjectContainerSO items;
    items.isMainContainer = root.Bool("isMainContainer");
    // IDs are unique per itemType, not over the whole file. A hero and a connector may both have
    // ID 1, but an avatar and an avatar frame may not, since both are of type 3.
    std::set<std::pair<ItemType, int>> used;
    for (const auto& entry : root.Array("container")) {
        auto item = ReadItem(entry);
        if (!used.insert({item->itemType, item->ID}).second)
            entry.Fail("ID", "ID " + std::to_string(item->ID) + " is already used by an earlier item of itemType " +
                                 std::to_string(static_cast<int>(item->itemType)));
        // The move empties item, so the ID check and its message have to come first.
        items.container.push_back(std::move(item));
    }
    return items;
}
