#pragma once
// The key-value preference store: integers, floats and texts under text keys. Every change is
// written through at once to one JSON file in the data folder (atomically, see FileStore.h), so
// an abrupt exit keeps every change that was made, deletions included. Without a file the store
// lives in memory only (tests). A key holds one type; reading it as another type gives the default.
#include <map>
#include <string>
#include <variant>

namespace engine {

class Preferences {
public:
    // Reads the file when it exists. A file that cannot be read (a folder, a read error) or is not
    // a readable store (bad JSON, a value of no known kind, a number its kind cannot hold) is kept
    // aside, one line is logged, and the store starts empty.
    explicit Preferences(std::string filePath = "");

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;

    // Each change is in force at once; the result tells whether it also reached the file (a store
    // without a file counts as written). A failed write is logged and the old file stays whole.
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    const std::string& filePath() const { return filePath_; }

private:
    using Value = std::variant<int, float, std::string>;
    bool Set(const std::string& key, Value value);
    void Load();
    bool Write() const;

    std::string filePath_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
