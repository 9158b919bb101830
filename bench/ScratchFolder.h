#pragma once
// A data folder of a benchmark's own under the system's temporary folder, removed afterwards, so
// that the game's saves go nowhere else.
#include <filesystem>
#include <random>
#include <string>

struct ScratchFolder {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("gridcharge-bench-" + std::to_string(std::random_device{}()));
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};
