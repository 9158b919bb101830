#include "DataFolder.h"

#include <filesystem>
#include <stdexcept>

#include <SDL.h>

std::string PrepareDataFolder(const std::string& requested) {
    if (requested.empty()) {
        char* path = SDL_GetPrefPath("", "gridcharge");
        if (!path) throw std::runtime_error(std::string("cannot make the data folder: ") + SDL_GetError());
        std::string folder = path;
        SDL_free(path);
        return folder;
    }
    std::error_code error;
    std::filesystem::create_directories(requested, error);
    if (error || !std::filesystem::is_directory(requested))
        throw std::runtime_error("cannot make the data folder " + requested +
                                 (error ? ": " + error.message() : ": not a folder"));
    return requested;
}
