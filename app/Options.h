#pragma once
// The command line of gridcharge.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

struct Options {
    bool headless = false;
    bool help = false;
    std::optional<int64_t> frames;  // stop after this many frames
    std::optional<float> dt;        // fixed frame step in seconds
    std::string dataDir;            // empty: the platform's folder for the program's data
    std::string assetsDir;          // empty: the data folder the program was built with
    glm::ivec2 size{540, 960};
    std::optional<uint64_t> seed;
    std::string screenshot;         // PNG of the last frame
    std::string script;             // scripted pointer input
};

// The arguments after the program name. Throws UsageError naming the option at fault.
Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
