/*
 * Reads a JSON file into a map of texts and puts it into use in two stages: Fetch fills fetched_,
 * Activate copies that to active_, and GetValue looks only at active_. A fetched value therefore
 * stays invisible until Activate has run. Fetch and Activate do their work before returning, so
 * the tasks they give back are already completed.
 */
#include "engine/services/live/RemoteConfig.h"

#include <charconv>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"

namespace engine {

const char* ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

int64_t RemoteValue::LongValue() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    auto [stop, error] = std::from_chars(text_.data(), end, value);
    // from_chars stops at the first character it cannot use: "12a" parses as 12 with stop at the
    // "a", and only the comparison with end rejects it.
    if (error != std::errc() || stop != end)
        throw std::invalid_argument("\"" + text_ + "\" is not a 64-bit integer");
    return value;
}

void RemoteConfig::SetFolder(const std::string& folder) {
    filePath_ = folder.empty() ? "" : files::Join(folder, kFileName);
}

// An empty map is a successful read without values; nullopt is a file that could not be used,
// which Fetch turns into Failure.
std::optional<RemoteConfig::Values> RemoteConfig::ReadService() const {
    files::FileRead read = filePath_.empty() ? files::FileRead{} : files::Read(filePath_);
    if (read.status == files::FileRead::Status::Missing) return Values{};
    std::string fault;
    nlohmann::json document;
    if (read.status == files::FileRead::Status::Failed) {
        fault = "cannot be read: " + read.error;
    } else {
        try {
            document = json::Parse(read.bytes);
            if (!document.is_object()) fault = "is not a JSON object";
        } catch (const json::JsonTextError& error) {
            fault = std::string("is not JSON: ") + error.what();
        }
    }
    if (!fault.empty()) {
        std::string aside = files::KeepAside(filePath_);
        Log::Warning("Remote config: " + filePath_ + " " + fault + "; kept as " +
                     (aside.empty() ? std::string("(could not move it)") : aside) +
                     ", the fetch failed and the values stay as they were");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items())
        values[key] = value.is_string() ? value.get<std::string>()
                                       : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return values;
}

ServiceTask<FetchStatus> RemoteConfig::Fetch(std::chrono::seconds cacheExpiration) {
    const auto now = std::chrono::steady_clock::now();
    // lastSuccess_ is empty until a read succeeds, so the first call reads. A failed read leaves
    // it alone, and an expiration of 0 reads every time.
    const bool cached = lastSuccess_ && now - *lastSuccess_ < cacheExpiration;
    if (cached) {
        lastFetchStatus_ = FetchStatus::Success;
    } else if (std::optional<Values> values = ReadService()) {
        fetched_ = std::move(*values);
        fetchedUnused_ = true;
        lastSuccess_ = now;
        lastFetchStatus_ = FetchStatus::Success;
    } else {
        lastFetchStatus_ = FetchStatus::Failure;
    }
    return ServiceTask<FetchStatus>::FromResult(lastFetchStatus_);
}

ServiceTask<bool> RemoteConfig::Activate() {
    const bool activated = fetchedUnused_;
    // Activating again without a new read in between returns false and leaves active_ untouched.
    if (activated) active_ = fetched_;
    fetchedUnused_ = false;
    return ServiceTask<bool>::FromResult(activated);
}

RemoteValue RemoteConfig::GetValue(const std::string& key) const {
    auto found = active_.find(key);
    return RemoteValue(found == active_.end() ? "" : found->second);
}

}  // namespace engine
