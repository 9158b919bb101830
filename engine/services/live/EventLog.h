#pragma once
// Where the analytics stand-in sends what it is given: one JSON object per line, appended to
// "analytics_events.jsonl" in the data folder. Each line has "kind" ("event", "engine_event" or
// "user_property"), "name", "time" (milliseconds since 1970, UTC) and either "parameters" (an
// object, in the order given) or "value". Without a data folder lines go nowhere.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class EventLog {
public:
    static constexpr const char* kFileName = "analytics_events.jsonl";

    // "" sends lines nowhere.
    void SetFolder(const std::string& folder);
    const std::string& filePath() const { return filePath_; }

    // Adds "time" and appends the line. A failed write logs one warning per file, not per line:
    // a full disk must not flood the device log.
    void Append(nlohmann::ordered_json line);

private:
    std::string filePath_;
    bool warned_ = false;
};

}  // namespace engine
