/*
 * Keeps one id of 32 lowercase hex digits in a file of the data folder. Get serves a cached copy
 * while the folder stays the same and otherwise calls LoadOrCreate, which reads, trims and checks
 * the file, and makes a new id when that yields none. An id that cannot be saved is still
 * returned, with a warning.
 */
#include "engine/services/DeviceId.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/services/FileStore.h"
#include "engine/services/Guid.h"

namespace engine {
namespace {

constexpr const char* kFileName = "device_id";

// Uppercase digits and dashes fail too, so an id written that way is replaced.
bool IsValidId(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Lets a file that ends in a newline pass: its 33 characters would otherwise fail the length
// check.
std::string Trimmed(std::string text) {
    auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    size_t first = 0;
    while (first < text.size() && isSpace(text[first])) ++first;
    return text.substr(first);
}

// Like every file of the data folder, replaced in one step, so a crash never leaves it empty.
bool Save(const std::filesystem::path& folder, const std::string& id, std::string* error) {
    if (!files::EnsureFolder(folder.string())) {
        *error = "cannot make the folder";
        return false;
    }
    return files::WriteAtomically((folder / kFileName).string(), id, error);
}

// The id of the current runtime, with the folder it came from; emptied whenever a runtime starts or ends.
struct Cache {
    std::string folder;
    std::string id;
};
Cache& CurrentCache() {
    static Cache cache;
    // A function-local static, so the reset is registered once, on first use, however often Get
    // runs.
    static const int resetId = statics::RegisterReset([] { cache = Cache{}; });
    (void)resetId;
    return cache;
}

}  // namespace

std::string DeviceId::LoadOrCreate(const std::filesystem::path& folder) {
    if (folder.empty()) {
        Log::Warning("Device id: no data folder; using an id for this run only");
        return NewGuid();
    }
    const std::string path = (folder / kFileName).string();
    files::FileRead read = files::Read(path);
    if (read.status == files::FileRead::Status::Read) {
        std::string text = Trimmed(std::move(read.bytes));
        if (IsValidId(text)) return text;
    }
    // Reached by an unreadable file as well as by one with bad content. A missing file skips this
    // and gets its new id without a warning.
    if (read.status != files::FileRead::Status::Missing) {
        std::string why = read.status == files::FileRead::Status::Failed ? "cannot be read: " + read.error : "is not an id";
        std::string aside = files::KeepAside(path);
        Log::Warning("Device id file " + path + " " + why + "; kept as " +
                     (aside.empty() ? std::string("(could not move it)") : aside) + ", writing a new id");
    }
    std::string id = NewGuid();
    std::string error;
    if (!Save(folder, id, &error))
        Log::Warning("Device id could not be saved to " + path + " (" + error + "); using an id for this run only");
    return id;
}

std::string DeviceId::Get() {
    Cache& cache = CurrentCache();
    const std::string& folder = Runtime::Current().dataFolder();
    // An unsaved id is cached too, so with no data folder repeated calls return the same id rather
    // than a new one each time.
    if (cache.id.empty() || cache.folder != folder) cache = Cache{folder, LoadOrCreate(folder)};
    return cache.id;
}

}  // namespace engine
