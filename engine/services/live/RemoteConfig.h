#pragma once
// The hosted remote configuration: values fetched from the service, put into use by Activate, read
// by key. This stand-in's service is "remote_config.json" in the data folder, one JSON object whose
// members are the keys (a text is its value; a number or a boolean its JSON text). No file (or no
// data folder) is a service without values: the fetch succeeds and every key reads as its default,
// the empty text. A file that cannot be read or is not a JSON object is kept aside (see
// files::KeepAside) and fails the fetch with one log line, leaving the values as they were.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/services/live/ServiceTask.h"

namespace engine {

enum class FetchStatus { Success = 0, Failure, Pending };
const char* ToString(FetchStatus status);

// One key's value as read at GetValue.
class RemoteValue {
public:
    explicit RemoteValue(std::string text) : text_(std::move(text)) {}
    const std::string& StringValue() const { return text_; }
    // Throws std::invalid_argument when the text is not a whole 64-bit integer (the empty
    // default included).
    int64_t LongValue() const;

private:
    std::string text_;
};

class RemoteConfig {
public:
    static constexpr const char* kFileName = "remote_config.json";

    // "" is a service without values.
    void SetFolder(const std::string& folder);

    // Reads the service unless the last successful fetch is younger than cacheExpiration; the
    // task's result is the fetch's status, which LastFetchStatus then also gives.
    ServiceTask<FetchStatus> Fetch(std::chrono::seconds cacheExpiration);
    // Pending until the first fetch has ended.
    FetchStatus LastFetchStatus() const { return lastFetchStatus_; }
    // Puts the fetched values into use; true when there were fetched values not yet in use.
    ServiceTask<bool> Activate();
    RemoteValue GetValue(const std::string& key) const;

private:
    using Values = std::map<std::string, std::string>;
    std::optional<Values> ReadService() const;

    std::string filePath_;
    Values fetched_;
    Values active_;
    bool fetchedUnused_ = false;
    FetchStatus lastFetchStatus_ = FetchStatus::Pending;
    std::optional<std::chrono::steady_clock::time_point> lastSuccess_;
};

}  // namespace engine
