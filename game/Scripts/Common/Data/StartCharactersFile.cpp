/*
 * Turns the list of hero IDs into pointers to the matching hero items, keeping the order of the
 * file. An empty list, too many entries, an unknown ID or a repeated hero ends the read with an
 * error, so the result holds one to five different heroes.
 */
#include "Scripts/Common/Data/StartCharactersFile.h"

#include <algorithm>

#include "Scripts/Common/Data/DataFields.h"

namespace {
// The line-up has five slots.
constexpr size_t kLineUpSlots = 5;
}  // namespace

std::vector<const CharacterObjectSO*> ReadStartCharactersFile(const std::string& folder, const ItemObjectContainerSO& items) {
    auto json = DataReader::ParseFile(folder, "data_manager.json");
    DataReader root(json, "data_manager.json", "");
    auto ids = root.Array("startCharacters");
    // Without a hero a new player's line-up deals no hero cards.
    if (ids.empty()) root.Fail("startCharacters", "expected at least one hero");
    if (ids.size() > kLineUpSlots)
        root.Fail("startCharacters", "expected at most " + std::to_string(kLineUpSlots) + " heroes, got " + std::to_string(ids.size()));
    std::vector<const CharacterObjectSO*> heroes;
    for (const auto& entry : ids) {
        int id = entry.AsInt();
        // The lookup asks for the Character type, so an ID that yields no hero ends in the error
        // below and no null pointer reaches the list.
        auto hero = items.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        if (hero == nullptr) entry.Fail("", "no hero with ID " + std::to_string(id) + " in items.json");
        if (std::find(heroes.begin(), heroes.end(), hero) != heroes.end())
            entry.Fail("", "hero " + std::to_string(id) + " is listed twice");
        heroes.push_back(hero);
    }
    return heroes;
}
