/*
 * Ties SDL_ttf to the session's lifetime; a failed start throws, so TTF_Quit is not reached.
 */
#include "engine/backend/sdl/SdlHandles.h"

#include <stdexcept>
#include <string>

namespace engine::sdl {

TtfSession::TtfSession() {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TtfSession::~TtfSession() { TTF_Quit(); }

}  // namespace engine::sdl
