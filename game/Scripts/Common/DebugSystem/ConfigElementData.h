#pragma once
// The configuration window's entries: typed overrides of preference keys, and the list of them as
// it is saved: {"configElements":[{"key":"current_level","value":"12","type":0}]}, members in
// this order, no spaces, types as numbers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class EValueType : int { Int = 0, String = 1, Float = 2 };

// "Int", "String" or "Float".
const char* TypeName(EValueType type);

struct ConfigElementData {
    std::string key;
    std::string value;
    EValueType type = EValueType::Int;

    ConfigElementData() = default;
    ConfigElementData(std::string key, std::string value, EValueType type)
        : key(std::move(key)), value(std::move(value)), type(type) {}
    friend bool operator==(const ConfigElementData&, const ConfigElementData&) = default;
};

struct ListConfigData {
    std::vector<ConfigElementData> configElements;  // in the order they were added
    friend bool operator==(const ListConfigData&, const ListConfigData&) = default;
};

std::string ToJson(const ListConfigData& list);
// The list the text holds; the JSON null is the empty list. Nothing for any other text, so the
// caller can keep a damaged file aside instead of losing it.
std::optional<ListConfigData> ParseListConfigData(std::string_view text);

// A whole text that is a 32-bit whole number, or a finite 32-bit decimal number ('.' separates).
std::optional<int> ParseWholeNumber(std::string_view text);
std::optional<float> ParseDecimalNumber(std::string_view text);
