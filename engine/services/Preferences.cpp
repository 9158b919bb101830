/*
 * Keeps all preferences in a map and mirrors it to one JSON file in which each value is wrapped in
 * an object naming its type. The constructor loads the file once; after that, reads are answered
 * from the map alone. Setting a value, deleting a present key or clearing the store changes the
 * map first and then rewrites the whole file from it.
 */
#include "engine/services/Preferences.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"

namespace engine {
namespace {
// File shape: {"key": {"int": 1}, "other": {"float": 0.5}, "name": {"string": "x"}}
nlohmann::json ToJson(const std::variant<int, float, std::string>& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"float", *f}};
    return {{"string", std::get<std::string>(value)}};
}

// A stored value, or a damaged one: of no known kind, or a number the kind cannot hold.
std::variant<int, float, std::string> FromJson(const std::string& key, const nlohmann::json& entry) {
    auto damaged = [&](const std::string& why) { return std::runtime_error("entry " + key + " " + why); };
    if (!entry.is_object() || entry.size() != 1) throw damaged("is not one typed value");
    const auto only = entry.begin();
    const std::string& kind = only.key();
    const nlohmann::json& value = only.value();
    if (kind == "int") {
        // A number written with a fraction, even 2.0, is parsed as floating point and refused
        // here.
        if (!value.is_number_integer()) throw damaged("is not an integer");
        if (std::optional<int> number = json::ToInt(value)) return *number;
        throw damaged("is out of range");
    }
    if (kind == "float") {
        if (!value.is_number()) throw damaged("is not a number");
        double number = value.get<double>();
        // Checked before the cast, since converting a double beyond float's range is undefined:
        // 1e39 is refused. A whole number such as 1 is accepted as a float.
        if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) throw damaged("is out of range");
        return static_cast<float>(number);
    }
    if (kind == "string" && value.is_string()) return value.get<std::string>();
    throw damaged("is of no known kind");
}
}  // namespace

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) {
    if (!filePath_.empty()) Load();
}

void Preferences::Load() {
    files::FileRead read = files::Read(filePath_);
    if (read.status == files::FileRead::Status::Missing) return;
    try {
        // Thrown so that an unreadable file takes the same way out as a damaged one, through the
        // handler below.
        if (read.status == files::FileRead::Status::Failed) throw std::runtime_error("cannot be read: " + read.error);
        auto root = json::Parse(read.bytes);
        if (!root.is_object()) throw std::runtime_error("not an object");
        // Filled apart from values_, so a bad entry halfway through leaves the store empty instead
        // of partly loaded.
        std::map<std::string, Value> loaded;
        for (const auto& [key, entry] : root.items()) loaded[key] = FromJson(key, entry);
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        std::string aside = files::KeepAside(filePath_);
        Log::Error("Preferences file " + filePath_ + " is damaged (" + e.what() + "); kept as " +
                   (aside.empty() ? std::string("(could not move it)") : aside) + ", starting with defaults");
    }
}

bool Preferences::Write() const {
    if (filePath_.empty()) return true;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = ToJson(value);
    std::string error;
    // With the replace handler, text that is not valid UTF-8 is written with replacement
    // characters; the default handler would throw from dump.
    if (files::WriteAtomically(filePath_, root.dump(1, ' ', false, nlohmann::json::error_handler_t::replace), &error))
        return true;
    Log::Error("Preferences not saved: " + error);
    return false;
}

template <class T>
static const T* Find(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key) {
    auto it = values.find(key);
    // get_if gives null for another type, so a wrong type and a missing key both lead to the
    // caller's default. HasKey still reports true for the former.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    const int* value = Find<int>(values_, key);
    return value ? *value : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    const float* value = Find<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    const std::string* value = Find<std::string>(values_, key);
    return value ? *value : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

bool Preferences::Set(const std::string& key, Value value) {
    // Replaces the old value together with its type. If the write fails the change stays in the
    // map, and the next successful write carries it along.
    values_[key] = std::move(value);
    return Write();
}

bool Preferences::SetInt(const std::string& key, int value) { return Set(key, value); }
bool Preferences::SetFloat(const std::string& key, float value) { return Set(key, value); }
bool Preferences::SetString(const std::string& key, const std::string& value) { return Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves the file alone.
    if (values_.erase(key)) Write();
}

void Preferences::DeleteAll() {
    values_.clear();
    Write();
}

}  // namespace engine
