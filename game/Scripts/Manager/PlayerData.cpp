#include "Scripts/Manager/PlayerData.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"

namespace {
using Json = nlohmann::ordered_json;

// Every field a record is written with must be there: junk that happens to be JSON is no record.
const Json& Member(const Json& object, const char* key, bool (Json::*isType)() const, const char* typeName) {
    auto found = object.find(key);
    if (found == object.end()) throw UnreadableRecord(std::string("\"") + key + "\" is missing");
    if (!((*found).*isType)()) throw UnreadableRecord(std::string("\"") + key + "\" is not " + typeName);
    return *found;
}

// A 32-bit integer; one outside that range is damage, not a number to wrap around.
int ToInt(const Json& value, const std::string& what) {
    if (!value.is_number_integer()) throw UnreadableRecord(what + " is not an integer");
    std::optional<int> number = engine::json::ToInt(value);
    if (!number) throw UnreadableRecord(what + " is out of range");
    return *number;
}

int IntMember(const Json& object, const char* key) {
    return ToInt(Member(object, key, &Json::is_number_integer, "an integer"), std::string("\"") + key + "\"");
}

ItemData ReadItem(const Json& entry) {
    if (!entry.is_object()) throw UnreadableRecord("an entry of \"listItem\" is not an object");
    ItemData item;
    item.itemID = IntMember(entry, "itemID");
    int type = IntMember(entry, "itemType");
    if (type < 0 || type > static_cast<int>(ItemType::Currency)) throw UnreadableRecord("unknown itemType");
    item.itemType = static_cast<ItemType>(type);
    item.quantity = IntMember(entry, "quantity");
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
        root = engine::json::Parse<Json>(text);
    } catch (const engine::json::JsonTextError& e) {
        throw UnreadableRecord(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) throw UnreadableRecord("not a JSON object");
    PlayerData record;
    // An empty or missing id is no id: the loader gives the record one.
    if (root.contains("userID")) {
        std::string id = Member(root, "userID", &Json::is_string, "a text").get<std::string>();
        if (!id.empty()) record.userID = std::move(id);
    }
    record.prefData = Member(root, "prefData", &Json::is_string, "a text").get<std::string>();
    for (const Json& entry : Member(root, "listItem", &Json::is_array, "a list")) record.listItem.push_back(ReadItem(entry));
    const Json& slots = Member(root, "lineUpCharacter", &Json::is_array, "a list");
    if (slots.size() != kLineUpSlots) throw UnreadableRecord("the line-up does not have five slots");
    record.lineUpCharacter.clear();
    for (const Json& slot : slots) record.lineUpCharacter.push_back(ToInt(slot, "a line-up slot"));
    return record;
}
