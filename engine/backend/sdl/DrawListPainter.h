#pragma once
// Draws an engine DrawList onto an SDL renderer: a window's, or the software renderer of an
// offscreen surface. The list's y-up pixels are flipped to SDL's y-down here and nowhere else.
// Shapes of one colour are filled as spans of pixels (see ShapePainter). Shaded or textured
// polygons that follow one another in drawing order go to SDL as one batch of triangles.
//
// On a software target everything but images and textured polygons is written straight into the
// surface's pixels, by several threads at once: each paints bands of rows, walking the whole list
// in drawing order and skipping what misses its band, so that every pixel takes the same blends in
// the same order as on one thread, and the picture is the same to the bit. Images and textured
// polygons go through SDL on the calling thread, between the bands' runs.
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/BandWorkers.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/ShapePainter.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

class DrawListPainter {
public:
    // Threads a software target's frame is painted on at most, unless told otherwise.
    static constexpr int kMostThreads = 8;
    // Bands of rows a frame is cut into for each thread, so that a thread done with a quiet band
    // takes another.
    static constexpr int kBandsPerThread = 4;

    // Throws std::runtime_error when the font file will not open. softwareTarget is the surface of
    // a software renderer (from SDL_CreateSoftwareRenderer): everything but images and textured
    // polygons is then written straight into its pixels, on `threads` threads (0: as many as the
    // processor runs at once, at most kMostThreads; one for a surface that must be locked).
    DrawListPainter(SDL_Renderer* renderer, std::string fontFile, SDL_Surface* softwareTarget = nullptr,
                    int threads = 0);

    // Fills the whole output with the colour, as SDL_RenderClear does. On a software target the
    // pixels are written here, so that they stay in the cache for the items drawn over them (SDL
    // streams a clear past the cache).
    void Clear(SDL_Color colour);

    // Draws every item in drawing order over what the renderer holds; screenHeight is the
    // renderer's output height in pixels.
    void Paint(const DrawList& list, int screenHeight);

    // Named images, drawn tinted by Image items; a name with no image draws a tinted rectangle.
    void AddImage(const std::string& name, TexturePtr texture);

    // How many threads paint a software target's frame.
    int Threads() const { return workers_.Shares(); }

private:
    // A text's picture and where it goes, in SDL pixels.
    struct PlacedText {
        const TextTexture* text = nullptr;
        SDL_FRect at{0, 0, 0, 0};
        Uint8 alpha = 0;
    };
    // An item of the frame on a software target, made ready for the bands.
    struct BandItem {
        const DrawItem* item = nullptr;
        SDL_Rect bounds{0, 0, 0, 0};  // the screen, or the clip within it
        int top = 0, bottom = 0;      // rows that hold all it can cover
        PlacedText text;
        ShapePainter::KeptTriangles triangles;  // of a polygon or a mesh
        int keeper = 0;                          // the thread whose painter keeps them
        bool throughRenderer = false;            // an image or a textured polygon
    };

    void PaintThroughRenderer(const DrawList& list);
    void SetClip(const DrawItem& item);
    SDL_Rect ClipOf(const DrawItem& item) const;
    void PaintItem(const DrawList& list, const DrawItem& item);
    // Triangles by index (a fan when there are none), textured when given a texture.
    void PaintTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices, SDL_Texture* texture);
    void PaintText(const DrawList& list, const DrawItem& item);
    void PaintImage(const DrawList& list, const DrawItem& item);
    std::optional<PlacedText> PlaceText(const DrawList& list, const DrawItem& item);
    void FillThroughRenderer(std::span<const SDL_Rect> rects, SDL_Color color);
    // The batch takes triangles of this texture (nullptr: untextured) from here on.
    void UseTexture(SDL_Texture* texture);
    void FlushBeforeWritingPixels();
    void Flush();
    SDL_Texture* FindImage(std::string_view name) const;

    // A software target's frame (BandedPainting.cpp).
    void PaintIntoPixels(const DrawList& list);
    void PrepareBandItems(const DrawList& list);
    // Items first..end-1, none of which goes through the renderer.
    void PaintBands(const DrawList& list, size_t first, size_t end);
    void PaintInBand(ShapePainter& shapes, const DrawList& list, const BandItem& item, const SDL_Rect& bounds);

    SDL_Renderer* renderer_;
    SDL_Surface* target_;
    TextCache text_;
    std::map<std::string, TexturePtr, std::less<>> images_;
    float screenHeight_ = 0;
    SDL_Rect screen_{0, 0, 0, 0};
    BandWorkers workers_;
    std::vector<ShapePainter> shapes_;  // one a thread; the first also paints through the renderer
    std::vector<BandItem> bandItems_;
    Mesh batch_;
    SDL_Texture* batchTexture_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

}  // namespace engine::sdl
