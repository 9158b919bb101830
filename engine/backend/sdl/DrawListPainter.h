#pragma once
// Draws an engine DrawList onto an SDL renderer: a window's, or the software renderer of an
// offscreen surface. The list's y-up pixels are flipped to SDL's y-down here and nowhere else.
#include <map>
#include <string>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

class DrawListPainter {
public:
    // Throws std::runtime_error when the font file will not open.
    DrawListPainter(SDL_Renderer* renderer, std::string fontFile);

    // Draws every item in drawing order over what the renderer holds; screenHeight is the
    // renderer's output height in pixels.
    void Paint(const DrawList& list, int screenHeight);

    // Named images, drawn tinted by Image items; a name with no image draws a tinted rectangle.
    void AddImage(const std::string& name, TexturePtr texture);

private:
    void PaintItem(const DrawItem& item);
    void PaintShape(const DrawItem& item);
    void PaintPolygon(const DrawItem& item);
    void FillRect(glm::vec2 min, glm::vec2 max, Color color);
    void OutlineRect(glm::vec2 min, glm::vec2 max, Color color, float width);
    void PaintText(const DrawItem& item);
    void PaintImage(const DrawItem& item);
    void PaintMesh(const Mesh& mesh, SDL_Texture* texture = nullptr);
    SDL_FRect ToSdlRect(glm::vec2 min, glm::vec2 max) const;
    glm::vec2 ToSdl(glm::vec2 point) const;

    SDL_Renderer* renderer_;
    TextCache text_;
    std::map<std::string, TexturePtr, std::less<>> images_;
    float screenHeight_ = 0;
};

}  // namespace engine::sdl
