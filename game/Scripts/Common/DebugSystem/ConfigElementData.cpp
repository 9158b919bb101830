/*
 * Translates the configuration list to and from its saved JSON text, and value texts to numbers.
 * Reading is all or nothing: unreadable text, a wrong shape or a single bad entry gives no list at
 * all, reported as an empty optional and not as an exception. The number parsers follow the same
 * pattern and accept a text only if the whole of it is used.
 */
#include "Scripts/Common/DebugSystem/ConfigElementData.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/services/JsonText.h"

namespace {

std::optional<ConfigElementData> ParseEntry(const nlohmann::ordered_json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto key = entry.find("key"), value = entry.find("value"), type = entry.find("type");
    if (key == entry.end() || value == entry.end() || type == entry.end()) return std::nullopt;
    if (!key->is_string() || !value->is_string()) return std::nullopt;
    std::optional<int> typeNumber = engine::json::ToInt(*type);
    // The range check must come before the cast below, which would turn any number into an
    // EValueType without complaint.
    if (!typeNumber || *typeNumber < 0 || *typeNumber > 2) return std::nullopt;
    return ConfigElementData(key->get<std::string>(), value->get<std::string>(), static_cast<EValueType>(*typeNumber));
}

}  // namespace

const char* TypeName(EValueType type) {
    switch (type) {
        case EValueType::Int: return "Int";
        case EValueType::String: return "String";
        case EValueType::Float: return "Float";
    }
    // Reached only by a value outside the enumeration, since the switch returns for every named
    // one.
    return "Int";
}

std::string ToJson(const ListConfigData& list) {
    // The ordered JSON type keeps members as inserted; the plain one would sort them by name and
    // put "type" before "value".
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const ConfigElementData& element : list.configElements)
        entries.push_back({{"key", element.key}, {"value", element.value}, {"type", static_cast<int>(element.type)}});
    nlohmann::ordered_json root;
    root["configElements"] = std::move(entries);
    return root.dump();
}

std::optional<ListConfigData> ParseListConfigData(std::string_view text) {
    nlohmann::ordered_json root;
    try {
        root = engine::json::Parse<nlohmann::ordered_json>(text);
    } catch (const engine::json::JsonTextError&) {
        return std::nullopt;
    }
    if (root.is_null()) return ListConfigData{};
    if (!root.is_object()) return std::nullopt;
    auto elements = root.find("configElements");
    if (elements == root.end() || !elements->is_array()) return std::nullopt;
    ListConfigData list;
    for (const auto& entry : *elements) {
        std::optional<ConfigElementData> element = ParseEntry(entry);
        // Skipping the bad entry instead would lose it for good at the next save of the list.
        if (!element) return std::nullopt;
        list.configElements.push_back(std::move(*element));
    }
    return list;
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The end check refuses trailing text: "12a" parses as 12 but stops at the "a". A leading
    // space or plus sign is refused too, as is a number too large for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<float> ParseDecimalNumber(std::string_view text) {
    float number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // std::from_chars also accepts "inf" and "nan", hence the test for a finite number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}
