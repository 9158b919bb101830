/*
 * Stamps each event with the time and appends it as one line of JSON, opening and closing the file
 * on every call so that nothing stays open between events.
 */
#include "engine/services/live/EventLog.h"

#include <chrono>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/services/FileStore.h"

namespace engine {

void EventLog::SetFolder(const std::string& folder) {
    filePath_ = folder.empty() ? "" : files::Join(folder, kFileName);
    warned_ = false;
}

void EventLog::Append(nlohmann::ordered_json line) {
    if (filePath_.empty()) return;
    using namespace std::chrono;
    line["time"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    std::ofstream file(filePath_, std::ios::binary | std::ios::app);
    // Replaces bad UTF-8 in names or texts rather than throwing.
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    // Closing flushes the buffered text, so a write that fails only then still shows in fail().
    file.close();
    if (file.fail() && !warned_) {
        warned_ = true;
        Log::Warning("Analytics: could not write to " + filePath_ + "; events are lost");
    }
}

}  // namespace engine
