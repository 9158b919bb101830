#include "engine/backend/sdl/Screenshot.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/ShapeMesh.h"

namespace engine::sdl {

SurfacePtr RenderToSurface(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile) {
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("cannot draw a frame of size 0");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    TtfSession ttf;
    {
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
        SDL_Color clear = ToSdlColor(background);
        SDL_SetRenderDrawColor(renderer.get(), clear.r, clear.g, clear.b, clear.a);
        SDL_RenderClear(renderer.get());
        DrawListPainter painter(renderer.get(), fontFile);
        painter.Paint(list, size.y);
        SDL_RenderPresent(renderer.get());
    }
    return surface;
}

void SaveScreenshot(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile,
                    const std::string& pngFile) {
    SurfacePtr surface = RenderToSurface(list, size, background, fontFile);
    if (IMG_SavePNG(surface.get(), pngFile.c_str()) != 0)
        throw std::runtime_error("cannot write " + pngFile + ": " + IMG_GetError());
}

}  // namespace engine::sdl
