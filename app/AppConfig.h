#pragma once
// What the program hands to the game's start-up.
#include <string>

struct AppConfig {
    std::string assetsDir;  // the game's data files
};
