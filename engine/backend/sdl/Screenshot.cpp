/*
 * Draws a draw list into a surface in memory and, for a screenshot, turns that surface into a PNG
 * file. RenderToSurface sets up a software renderer over the surface and runs the painter on it.
 * SaveScreenshot passes the result through EncodePng and gives the finished bytes to the file
 * store in one piece. Each failure on the way ends in a std::runtime_error.
 */
#include "engine/backend/sdl/Screenshot.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/services/FileStore.h"

namespace engine::sdl {

SurfacePtr RenderToSurface(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile) {
    if (size.x <= 0 || size.y <= 0) throw std::runtime_error("cannot draw a frame of size 0");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    // Declared before the painter so that SDL_ttf is still running when the painter is destroyed.
    TtfSession ttf;
    {
        // The renderer draws into the surface's own memory, so this block ends the painter, then
        // the renderer, before the surface is handed to the caller.
        RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
        DrawListPainter painter(renderer.get(), fontFile, surface.get());
        painter.Clear(ToSdlColor(background));
        painter.Paint(list, size.y);
        // SDL may queue drawing commands; presenting carries them out, so the pixels are complete
        // before anyone reads them.
        SDL_RenderPresent(renderer.get());
    }
    return surface;
}

namespace {
// The PNG encoded into memory, so that the file is then written, flushed and closed with every
// step checked (the encoder's own file writes leave a failing close unnoticed).
std::string EncodePng(SDL_Surface* surface, const std::string& pngFile) {
    std::string bytes;
    SDL_RWops* out = SDL_AllocRW();
    if (!out) throw std::runtime_error("cannot write " + pngFile + ": " + SDL_GetError());
    out->hidden.unknown.data1 = &bytes;
    // The stream can only be appended to: its size is unknown, and seeking and reading fail.
    out->size = [](SDL_RWops*) -> Sint64 { return -1; };
    out->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    out->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    out->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // The whole count reports a full write, since append either takes all the bytes or throws.
        return count;
    };
    out->close = [](SDL_RWops* rw) {
        SDL_FreeRW(rw);
        return 0;
    };
    // The last argument makes the encoder close the stream, which frees it through the close
    // callback above.
    if (IMG_SavePNG_RW(surface, out, 1) != 0) throw std::runtime_error("cannot write " + pngFile + ": " + IMG_GetError());
    return bytes;
}
}  // namespace

void SaveScreenshot(const DrawList& list, glm::ivec2 size, Color background, const std::string& fontFile,
                    const std::string& pngFile) {
    SurfacePtr surface = RenderToSurface(list, size, background, fontFile);
    std::string error;
    // Encoding finishes before WriteAtomically is entered, so a failed encoding throws without
    // touching the file.
    if (!files::WriteAtomically(pngFile, EncodePng(surface.get(), pngFile), &error))
        throw std::runtime_error("cannot write the screenshot: " + error);
}

}  // namespace engine::sdl
