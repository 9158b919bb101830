#include "Scripts/Manager/PlayerData.h"

#include <nlohmann/json.hpp>

namespace {
using Json = nlohmann::ordered_json;

const Json& Member(const Json& object, const char* key, bool (Json::*isType)() const, const char* typeName) {
    const Json& value = object.at(key);
    if (!(value.*isType)()) throw UnreadableRecord(std::string("\"") + key + "\" is not " + typeName);
    return value;
}

int IntMember(const Json& object, const char* key) {
    const Json& value = Member(object, key, &Json::is_number_integer, "an integer");
    auto wide = value.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) throw UnreadableRecord(std::string("\"") + key + "\" is out of range");
    return static_cast<int>(wide);
}

ItemData ReadItem(const Json& entry) {
    if (!entry.is_object()) throw UnreadableRecord("an entry of \"listItem\" is not an object");
    ItemData item;
    if (entry.contains("itemID")) item.itemID = IntMember(entry, "itemID");
    if (entry.contains("itemType")) {
        int type = IntMember(entry, "itemType");
        if (type < 0 || type > static_cast<int>(ItemType::Currency)) throw UnreadableRecord("unknown itemType");
        item.itemType = static_cast<ItemType>(type);
    }
    if (entry.contains("quantity")) item.quantity = IntMember(entry, "quantity");
    return item;
}
}  // namespace

std::string PlayerData::ToJson() const {
    Json root;
    root["userID"] = userID.value_or("");
    root["prefData"] = prefData.value_or("null");
    Json items = Json::array();
    for (const ItemData& item : listItem)
        items.push_back({{"itemID", item.itemID}, {"itemType", static_cast<int>(item.itemType)}, {"quantity", item.quantity}});
    root["listItem"] = std::move(items);
    root["lineUpCharacter"] = lineUpCharacter;
    // A text that is not valid UTF-8 is kept readable rather than refused.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PlayerData PlayerData::FromJson(const std::string& text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw UnreadableRecord(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) throw UnreadableRecord("not a JSON object");
    PlayerData record;
    if (root.contains("userID")) record.userID = Member(root, "userID", &Json::is_string, "a text").get<std::string>();
    if (root.contains("prefData"))
        record.prefData = Member(root, "prefData", &Json::is_string, "a text").get<std::string>();
    if (root.contains("listItem"))
        for (const Json& entry : Member(root, "listItem", &Json::is_array, "a list")) record.listItem.push_back(ReadItem(entry));
    if (root.contains("lineUpCharacter")) {
        const Json& slots = Member(root, "lineUpCharacter", &Json::is_array, "a list");
        if (slots.size() != kLineUpSlots) throw UnreadableRecord("the line-up does not have five slots");
        record.lineUpCharacter.clear();
        for (const Json& slot : slots) {
            if (!slot.is_number_integer()) throw UnreadableRecord("a line-up slot is not an integer");
            record.lineUpCharacter.push_back(slot.get<int>());
        }
    }
    return record;
}
