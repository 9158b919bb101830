#pragma once
#include "engine/core/Color.h"

namespace engine::sdl {

// What a frame is cleared to: the main camera's background, black when there is no camera.
Color FrameClearColor();

}  // namespace engine::sdl
