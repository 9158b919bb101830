#pragma once
// Loads the SDL backend module (engine/backend/sdl/SdlModule.h) the first time a run needs it.
#include <string>

#include "engine/backend/sdl/SdlModule.h"

// The module built beside the program.
extern const char* const kSdlModuleFile;

// Throws std::runtime_error naming the file and why it cannot be loaded.
const engine::sdl::SdlModule& LoadSdlModule(const std::string& file = kSdlModuleFile);
