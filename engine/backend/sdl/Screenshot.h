#pragma once
// A frame drawn offscreen: an RGBA32 surface with SDL's software renderer, the same painter as the
// window. Needs no video driver, so it works headless.
#include <string>

#include <glm/vec2.hpp>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Color.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

// Both throw std::runtime_error naming what failed.
SurfacePtr RenderToSurface(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile);
void SaveScreenshot(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile,
                    const std::string& pngFile);

}  // namespace engine::sdl
