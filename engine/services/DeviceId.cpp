#include "engine/services/DeviceId.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Statics.h"
#include "engine/services/Guid.h"

namespace engine {
namespace {

constexpr const char* kFileName = "device_id";

bool IsValidId(const std::string& text) {
    return text.size() == 32 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string Trimmed(std::string text) {
    auto isSpace = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.back())) text.pop_back();
    size_t first = 0;
    while (first < text.size() && isSpace(text[first])) ++first;
    return text.substr(first);
}

bool Save(const std::filesystem::path& folder, const std::string& id) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    std::ofstream file(folder / kFileName, std::ios::binary | std::ios::trunc);
    file << id;
    file.close();
    return !file.fail();
}

// The id of the current runtime, with the folder it came from; emptied whenever a runtime starts or ends.
struct Cache {
    std::string folder;
    std::string id;
};
Cache& CurrentCache() {
    static Cache cache;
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
    const std::filesystem::path path = folder / kFileName;
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        std::ifstream file(path, std::ios::binary);
        std::string text = Trimmed(std::string(std::istreambuf_iterator<char>(file), {}));
        if (IsValidId(text)) return text;
        Log::Warning("Device id file is damaged; writing a new id to " + path.string());
    }
    std::string id = NewGuid();
    if (!Save(folder, id)) Log::Warning("Device id could not be saved to " + path.string() + "; using an id for this run only");
    return id;
}

std::string DeviceId::Get() {
    Cache& cache = CurrentCache();
    const std::string& folder = Runtime::Current().dataFolder();
    if (cache.id.empty() || cache.folder != folder) cache = Cache{folder, LoadOrCreate(folder)};
    return cache.id;
}

}  // namespace engine
