#pragma once
// The player's saved record and its exact JSON form: one object, no whitespace, keys in the order
// userID, prefData, listItem (itemID, itemType, quantity), lineUpCharacter.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/ItemData/ItemData.h"

struct PlayerData {
    static constexpr int kLineUpSlots = 5;

    std::optional<std::string> userID;    // none until the first start makes one
    std::optional<std::string> prefData;  // the string preferences as JSON text, or "null"
    std::vector<ItemData> listItem;
    std::vector<int> lineUpCharacter = std::vector<int>(kLineUpSlots, -1);

    std::string ToJson() const;
    // Throws UnreadableRecord for text that is not such a record (bad JSON, a field missing or of
    // the wrong type, a number outside 32 bits, an itemType outside the enumeration, or a line-up
    // that is not five slots). Only userID may be left out, or empty: the record then has none.
    static PlayerData FromJson(const std::string& text);
};

class UnreadableRecord : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
