/*
 * Settles which folder the program keeps its data in and makes sure it exists before returning its
 * path. A requested folder is made as given; an empty request takes the platform's path, made one
 * level at a time with private permissions.
 */
#include "DataFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include <sys/stat.h>

namespace {

// The platform's data folder for the program, as the freedesktop.org base directories name it.
std::string PlatformDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::string(dataHome) + "/gridcharge/";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("cannot make the data folder: HOME is not set");
    return std::string(home) + "/.local/share/gridcharge/";
}

// Each missing folder on the way made readable by the user alone: it holds the player's id.
void MakePrivateFolders(const std::string& folder) {
    // Only text before a slash is made, so the path must end in one or its last folder is left
    // out; starting at 1 passes over the root slash. "/home/u/" makes "/home", then "/home/u".
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        std::string step = folder.substr(0, slash);
        if (mkdir(step.c_str(), 0700) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot make the data folder " + step + ": " + std::strerror(errno));
    }
}

}  // namespace

std::string PrepareDataFolder(const std::string& requested) {
    if (requested.empty()) {
        std::string folder = PlatformDataFolder();
        MakePrivateFolders(folder);
        // mkdir also reports EEXIST for a plain file of that name, which the loop accepts; this
        // check catches it.
        if (!std::filesystem::is_directory(folder))
            throw std::runtime_error("cannot make the data folder " + folder + ": not a folder");
        return folder;
    }
    std::error_code error;
    std::filesystem::create_directories(requested, error);
    if (error || !std::filesystem::is_directory(requested))
        throw std::runtime_error("cannot make the data folder " + requested +
                                 (error ? ": " + error.message() : ": not a folder"));
    return requested;
}
