#include "SdlModuleLoader.h"

#include <filesystem>
#include <stdexcept>

#include <dlfcn.h>

const char* const kSdlModuleFile = GRIDCHARGE_SDL_MODULE;

const engine::sdl::SdlModule& LoadSdlModule(const std::string& file) {
    auto fail = [&](const char* why) { return std::runtime_error("cannot load the SDL backend " + file + ": " + why); };
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        throw std::runtime_error("the SDL backend " + file +
                                 " is missing; it is built with the program (the target gridcharge_sdl)");
    // Bound at once, so a module that does not fit this program fails here rather than mid-run.
    // Never closed: what it makes lives until the program ends.
    void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) throw fail(dlerror());
    auto entry = reinterpret_cast<const engine::sdl::SdlModule* (*)()>(dlsym(module, engine::sdl::kSdlModuleEntry));
    if (!entry) throw fail(dlerror());
    return *entry();
}
