#pragma once
// What the game asks of a phone's operating system, answered as a desktop does: there is no
// mobile OS version (0), and no runtime permission is needed, so every one counts as granted.
#include <string>

namespace engine {

struct DeviceOs {
    // The mobile OS's version number; 0 when the game does not run on one.
    int OsVersion() const { return 0; }
    bool IsPermissionGranted(const std::string& permission) const { return true; }
};

}  // namespace engine
