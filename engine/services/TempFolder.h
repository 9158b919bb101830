#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it afterwards:
// the data folder of a test, a benchmark or an automatic player, so their saves go nowhere else.
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

namespace engine {

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "gridcharge-") {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                (std::string(prefix) + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path() const { return path_.string(); }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace engine
