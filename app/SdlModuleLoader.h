#pragma once
// Loads the SDL backend module (engine/backend/sdl/SdlModule.h) for a run that draws pixels; a
// second load gives the module already loaded.
#include <string>

#include "engine/backend/sdl/SdlModule.h"

// The module built with the program (gridcharge-sdl.so in engine/ of the build tree).
extern const char* const kSdlModuleFile;

// Throws std::runtime_error naming the file and why it cannot be loaded.
const engine::sdl::SdlModule& LoadSdlModule(const std::string& file = kSdlModuleFile);
