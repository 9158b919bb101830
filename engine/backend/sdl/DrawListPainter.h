#pragma once
// Draws an engine DrawList onto an SDL renderer: a window's, or the software renderer of an
// offscreen surface. The list's y-up pixels are flipped to SDL's y-down here and nowhere else.
// Shapes of one colour are filled as spans of pixels (see PixelSpans). Shaded or textured
// polygons that follow one another in drawing order go to SDL as one batch of triangles; on a
// software target the shaded ones are written into its pixels instead.
#include <map>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/PixelSpans.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

class DrawListPainter {
public:
    // Throws std::runtime_error when the font file will not open. softwareTarget is the surface of
    // a software renderer (from SDL_CreateSoftwareRenderer): shapes, shaded polygons and texts are
    // then written straight into its pixels (images and textured polygons still go through SDL).
    DrawListPainter(SDL_Renderer* renderer, std::string fontFile, SDL_Surface* softwareTarget = nullptr);

    // Fills the whole output with the colour, as SDL_RenderClear does. On a software target the
    // pixels are written here, so that they stay in the cache for the items drawn over them (SDL
    // streams a clear past the cache).
    void Clear(SDL_Color colour);

    // Draws every item in drawing order over what the renderer holds; screenHeight is the
    // renderer's output height in pixels.
    void Paint(const DrawList& list, int screenHeight);

    // Named images, drawn tinted by Image items; a name with no image draws a tinted rectangle.
    void AddImage(const std::string& name, TexturePtr texture);

private:
    void SetClip(const DrawItem& item);
    void PaintItem(const DrawList& list, const DrawItem& item);
    void PaintPolygon(const DrawList& list, const DrawItem& item);
    void PaintMesh(const DrawList& list, const DrawItem& item);
    // Triangles by index (a fan when there are none), textured when given a texture.
    void PaintTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, SDL_Texture* texture);
    void BlendShaded(std::span<const DrawVertex> vertices, std::span<const int> indices);
    void FillPolygon(std::span<const DrawVertex> vertices, std::span<const int> indices);
    void FillShapes(SDL_Color color);
    void FillRect(glm::vec2 min, glm::vec2 max, SDL_Color color);
    void AddRect(glm::vec2 min, glm::vec2 max);
    void FillOutlinedRect(glm::vec2 min, glm::vec2 max, SDL_Color color, float width);
    void FillLine(const DrawItem& item);
    void FillSparkles(const DrawItem& item, const SparkleBurst& burst);
    void PaintText(const DrawList& list, const DrawItem& item);
    void PaintImage(const DrawList& list, const DrawItem& item);
    // The batch takes triangles of this texture (nullptr: untextured) from here on.
    void UseTexture(SDL_Texture* texture);
    void FlushBeforeWritingPixels();
    void Flush();
    SDL_Texture* FindImage(std::string_view name) const;
    SDL_FRect ToSdlRect(glm::vec2 min, glm::vec2 max) const;
    glm::vec2 ToSdl(glm::vec2 point) const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    TextCache text_;
    std::map<std::string, TexturePtr, std::less<>> images_;
    float screenHeight_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};
    SDL_Rect bounds_{0, 0, 0, 0};  // the screen, or the clip within it
    PixelSpans spans_;
    std::vector<glm::vec2> corners_;
    std::vector<SDL_Vertex> shaded_;
    std::vector<int> fan_;
    std::vector<DrawVertex> meshVertices_;  // a mesh item's points as placed, one item at a time
    Mesh batch_;
    SDL_Texture* batchTexture_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine::sdl
