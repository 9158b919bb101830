#pragma once
// A stable id for this user on this machine, standing in for a phone's device identifier. It is
// made once at random and kept as "device_id" in the data folder, so later runs read the same id
// back. It is never taken from the machine's own id, which must not leave the machine.
#include <filesystem>
#include <string>

namespace engine {

class DeviceId {
public:
    DeviceId() = delete;

    // The id for the current runtime's data folder: 32 lowercase hexadecimal digits, read or made
    // on first use and the same for the rest of the runtime.
    static std::string Get();

    // Reads the id kept in folder; a missing file gets a new id written, and so does a damaged or
    // unreadable one after it is kept aside (see files::KeepAside) with one log line. When the id
    // cannot be written (or folder is empty: no data folder), the new id serves this run only.
    static std::string LoadOrCreate(const std::filesystem::path& folder);
};

}  // namespace engine
