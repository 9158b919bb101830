#include "engine/services/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/FileStore.h"

namespace engine {
namespace {
// File shape: {"key": {"int": 1}, "other": {"float": 0.5}, "name": {"string": "x"}}
nlohmann::json ToJson(const std::variant<int, float, std::string>& value) {
    if (auto* i = std::get_if<int>(&value)) return {{"int", *i}};
    if (auto* f = std::get_if<float>(&value)) return {{"float", *f}};
    return {{"string", std::get<std::string>(value)}};
}
}  // namespace

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) {
    if (!filePath_.empty()) Load();
}

void Preferences::Load() {
    auto text = files::ReadAll(filePath_);
    if (!text) return;
    try {
        auto root = nlohmann::json::parse(*text);
        if (!root.is_object()) throw std::runtime_error("not an object");
        std::map<std::string, Value> loaded;
        for (auto& [key, entry] : root.items()) {
            if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry " + key);
            if (entry.contains("int") && entry["int"].is_number_integer()) loaded[key] = entry["int"].get<int>();
            else if (entry.contains("float") && entry["float"].is_number()) loaded[key] = entry["float"].get<float>();
            else if (entry.contains("string") && entry["string"].is_string())
                loaded[key] = entry["string"].get<std::string>();
            else throw std::runtime_error("bad entry " + key);
        }
        values_ = std::move(loaded);
    } catch (const std::exception& e) {
        std::string aside = files::KeepAside(filePath_);
        Log::Error("Preferences file " + filePath_ + " is damaged (" + e.what() + "); kept as " +
                   (aside.empty() ? std::string("(could not move it)") : aside) + ", starting with defaults");
    }
}

void Preferences::Write() const {
    if (filePath_.empty()) return;
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = ToJson(value);
    std::string error;
    if (!files::WriteAtomically(filePath_, root.dump(1), &error)) Log::Error("Preferences not saved: " + error);
}

template <class T>
static const T* Find(const std::map<std::string, std::variant<int, float, std::string>>& values, const std::string& key) {
    auto it = values.find(key);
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

void Preferences::Set(const std::string& key, Value value) {
    values_[key] = std::move(value);
    Write();
}

void Preferences::SetInt(const std::string& key, int value) { Set(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    if (values_.erase(key)) Write();
}

void Preferences::DeleteAll() {
    values_.clear();
    Write();
}

}  // namespace engine
