/*
 * Looks for the font on disk, running fc-match only when the preferred path is not a file, and
 * turns text sizes into whole pixels.
 */
#include "engine/backend/sdl/FontFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace engine::sdl {
namespace {

constexpr int kSmallestFont = 1;
constexpr int kLargestFont = 512;

bool IsFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string AskFontconfig(const std::string& family) {
    // The family is ours, never the user's, so quoting it in the shell command is enough.
    std::string command = "fc-match -f '%{file}' '" + family + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[512];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
    pclose(pipe);
    return output;
}

}  // namespace

std::optional<std::string> FindFontFile(const std::string& preferredPath, const std::string& family) {
    if (IsFile(preferredPath)) return preferredPath;
    std::string matched = AskFontconfig(family);
    // fc-match answers with its closest font, so this may be another family; empty output fails
    // the check.
    if (IsFile(matched)) return matched;
    return std::nullopt;
}

int FontPixelSize(float fontSize) {
    // Halves round away from zero: 12.5 gives 13, 0.3 gives 1, 900 gives 512.
    return std::clamp(static_cast<int>(std::lround(fontSize)), kSmallestFont, kLargestFont);
}

}  // namespace engine::sdl
