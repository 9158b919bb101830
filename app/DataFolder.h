#pragma once
#include <string>

// The persistent data folder, made when missing: the requested one, or when none is requested the
// platform's folder for the program's data (~/.local/share/gridcharge/, following XDG_DATA_HOME).
// Throws std::runtime_error naming the folder when it cannot be made.
std::string PrepareDataFolder(const std::string& requested);
