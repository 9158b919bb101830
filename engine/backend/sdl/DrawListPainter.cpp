/*
 * Sends a frame's sorted items to SDL or, with a software target, to the banded path, which uses
 * the same helpers for items that need the renderer. Paint sets up the screen height, size and
 * bounds first, since flipping and clipping depend on them. Triangles that cannot be filled as
 * spans gather in batch_, which holds one texture and one clip at a time. Whatever draws past the
 * batch flushes it first, as items must land in drawing order.
 */
#include "engine/backend/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/backend/sdl/ScreenFlip.h"
#include "engine/backend/sdl/SurfaceFill.h"

namespace engine::sdl {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

int ThreadsFor(SDL_Surface* target, int asked) {
    if (!target || SDL_MUSTLOCK(target)) return 1;  // a lock is the surface's own, not a thread's
    // An explicit count is taken as it is, without the kMostThreads cap.
    if (asked > 0) return asked;
    // hardware_concurrency may give 0 when it cannot tell, which becomes 1 here; 16 becomes 8.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, DrawListPainter::kMostThreads);
}

}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, std::string fontFile, SDL_Surface* softwareTarget, int threads)
    : renderer_(renderer),
      target_(softwareTarget),
      text_(renderer, std::move(fontFile), softwareTarget != nullptr),
      workers_(ThreadsFor(softwareTarget, threads)) {
    shapes_.reserve(static_cast<size_t>(workers_.Shares()));
    // One painter for each share, because the bands' threads pick theirs by share number. The
    // callbacks hold this, so the painter must stay at the address it was built at.
    for (int i = 0; i < workers_.Shares(); ++i)
        shapes_.emplace_back(target_, [this](std::span<const SDL_Rect> rects, SDL_Color color) {
            FillThroughRenderer(rects, color);
        });
}

void DrawListPainter::AddImage(const std::string& name, TexturePtr texture) { images_[name] = std::move(texture); }

void DrawListPainter::Clear(SDL_Color colour) {
    if (target_) {
        // Drawing still queued has to reach the surface first, or it would come out on top of the
        // cleared pixels.
        FlushBeforeWritingPixels();
        return ClearSurface(target_, colour);
    }
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void DrawListPainter::Paint(const DrawList& list, int screenHeight) {
    screenHeight_ = static_cast<float>(screenHeight);
    for (ShapePainter& shapes : shapes_) shapes.SetScreenHeight(screenHeight_);
    SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
    // SetClip returns early for unclipped items while no clip is set, so the first painter needs
    // the whole screen as its bounds from the start.
    shapes_.front().SetBounds(screen_);
    if (target_) PaintIntoPixels(list);
    else PaintThroughRenderer(list);
    // The last batch goes out while its clip is still set in SDL.
    Flush();
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    // Told last, as the frame's items hold pointers got from this cache while they are painted.
    text_.EndFrame();
}

void DrawListPainter::PaintThroughRenderer(const DrawList& list) {
    for (const DrawItem* item : list.Sorted()) {
        SetClip(*item);
        // SetClip switches SDL's clipping off for an empty clip, so without this skip the item
        // would be drawn unclipped.
        if (clipped_ && (clip_.w <= 0 || clip_.h <= 0)) continue;  // nothing of it shows
        PaintItem(list, *item);
    }
}

SDL_Rect DrawListPainter::ClipOf(const DrawItem& item) const {
    return WholePixels(FlipRect(item.clipMin, item.clipMax, screenHeight_));
}

void DrawListPainter::SetClip(const DrawItem& item) {
    SDL_Rect wanted = item.clipped ? ClipOf(item) : SDL_Rect{0, 0, 0, 0};
    // An unchanged clip returns before the flush, so neighbouring items can share a batch.
    if (item.clipped == clipped_ && (!clipped_ || SameRect(wanted, clip_))) return;
    // The batched triangles belong under the old clip and must be drawn before it changes.
    Flush();
    clipped_ = item.clipped;
    clip_ = wanted;
    SDL_Rect bounds = screen_;
    // A clip wholly off the screen leaves empty bounds for the span painter.
    if (clipped_ && !SDL_IntersectRect(&screen_, &clip_, &bounds)) bounds = {0, 0, 0, 0};
    shapes_.front().SetBounds(bounds);
    if (clipped_ && clip_.w > 0 && clip_.h > 0) SDL_RenderSetClipRect(renderer_, &clip_);
    else SDL_RenderSetClipRect(renderer_, nullptr);
}

// Runs on the calling thread and uses the first painter. With a software target, only items marked
// throughRenderer come here.
void DrawListPainter::PaintItem(const DrawList& list, const DrawItem& item) {
    switch (item.kind) {
        case PrimitiveKind::Polygon:
            return PaintTriangles(list.Vertices(item), list.Indices(item), FindImage(list.TextOf(item)));
        case PrimitiveKind::Mesh:
            return PaintTriangles(shapes_.front().PlaceMesh(list, item), list.Indices(item), nullptr);
        case PrimitiveKind::Text: return PaintText(list, item);
        case PrimitiveKind::Image: return PaintImage(list, item);
        default: return shapes_.front().PaintShape(list, item);
    }
}

// Rows of one colour filled by SDL: straight into the pixels when opaque, blended when not.
void DrawListPainter::FillThroughRenderer(std::span<const SDL_Rect> rects, SDL_Color color) {
    // Batched triangles come earlier in drawing order, so they go under these rows.
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
}

// Untextured triangles of one colour are filled as spans, shaded ones written into a software
// target; the rest go to SDL's batch.
void DrawListPainter::PaintTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                     SDL_Texture* texture) {
    if (!ValidTriangles(vertices, indices)) return;
    // True means the triangles are already painted; otherwise they join the batch.
    if (!texture && shapes_.front().PaintUntextured(vertices, indices)) return;
    UseTexture(texture);
    // Read after UseTexture, which may empty the batch. Indices count from the batch's start: with
    // 4 vertices already in it, index 2 becomes 6.
    int base = static_cast<int>(batch_.vertices.size());
    for (const DrawVertex& v : vertices) {
        glm::vec2 p = FlipY(v.position, screenHeight_);
        // The texture's v is turned over like y: 0.25 becomes 0.75.
        batch_.vertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
    }
    int count = static_cast<int>(vertices.size());
    if (indices.empty()) {
        // The fan turns around the first vertex: four corners give (1, 2, 0) and (2, 3, 0).
        for (int i = 1; i + 1 < count; ++i) batch_.indices.insert(batch_.indices.end(), {base + i, base + i + 1, base});
    } else {
        for (int i : indices) batch_.indices.push_back(base + i);
    }
}

void DrawListPainter::UseTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    // Flush draws with batchTexture_ and then resets it, so the new texture can be stored only
    // afterwards.
    Flush();
    batchTexture_ = texture;
    if (texture) {
        // PaintImage leaves its tint on the texture; here the vertices carry the colour, so the
        // tint is put back to neutral.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

// What this painter and SDL still hold lies under the pixels about to be written straight into the
// software target.
void DrawListPainter::FlushBeforeWritingPixels() {
    Flush();
    // Flush only hands the batch to SDL, which may queue it; this makes SDL carry out what it has
    // queued.
    SDL_RenderFlush(renderer_);
}

void DrawListPainter::Flush() {
    if (!batch_.indices.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                           batch_.indices.data(), static_cast<int>(batch_.indices.size()));
    }
    batch_.vertices.clear();
    batch_.indices.clear();
    // Forgetting the texture makes the next textured polygon pass through UseTexture again, which
    // clears any tint set in between.
    batchTexture_ = nullptr;
}

// The pointer is borrowed from images_. PrepareBandItems uses the same lookup to decide whether an
// item needs the renderer.
SDL_Texture* DrawListPainter::FindImage(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second.get();
}

std::optional<DrawListPainter::PlacedText> DrawListPainter::PlaceText(const DrawList& list, const DrawItem& item) {
    TextEffects effects;
    if (const TextEffects* given = list.EffectsOf(item)) effects = *given;
    float pictureSize = effects.pictureSize > 0 ? effects.pictureSize : item.fontSize;
    // Sizes are divided by the scale to ask for the picture and multiplied by it to place it. Font
    // size 12 with picture size 24 gives 0.5: a width of 100 is asked for as 200, an outline of 1
    // as 2, and the picture is drawn at half size.
    float scale = item.fontSize / pictureSize;
    // The picture's outline and shadow, at the picture's size.
    effects.outlineWidth /= scale;
    effects.shadowOffset /= scale;
    const TextTexture* text = text_.Get(list.TextOf(item), pictureSize, item.color, item.width / scale, item.align,
                                        effects);
    if (!text) return std::nullopt;
    float width = static_cast<float>(text->width) * scale, height = static_cast<float>(text->height) * scale;
    // The item's position marks the ink, not the picture's corner: an ink offset of 4 at scale 0.5
    // moves the picture 2 pixels left.
    glm::vec2 anchor = FlipY(item.min, screenHeight_) - glm::vec2(text->inkOffset) * scale;
    float left = anchor.x;
    // Alignment goes by the ink's width too: 80 at scale 0.5 moves a centred text 20 pixels left,
    // a right-aligned one 40.
    if (item.align == TextAlign::Center) left -= static_cast<float>(text->inkWidth) * scale / 2.0f;
    if (item.align == TextAlign::Right) left -= static_cast<float>(text->inkWidth) * scale;
    // Only the corner is rounded to whole pixels; the scaled size may stay fractional.
    return PlacedText{text, {std::round(left), std::round(anchor.y), width, height}, ToSdlColor(item.color).a};
}

void DrawListPainter::PaintText(const DrawList& list, const DrawItem& item) {
    std::optional<PlacedText> placed = PlaceText(list, item);
    if (!placed) return;
    Flush();
    // The alpha stays on the texture after drawing, so it is set for each item.
    SDL_SetTextureAlphaMod(placed->text->texture.get(), placed->alpha);
    SDL_RenderCopyF(renderer_, placed->text->texture.get(), nullptr, &placed->at);
}

void DrawListPainter::PaintImage(const DrawList& list, const DrawItem& item) {
    SDL_Texture* texture = FindImage(list.TextOf(item));
    if (!texture) return shapes_.front().FillRect(item.min, item.max, ToSdlColor(item.color));
    // The waiting batch may use this very texture, so it must be drawn before the tint changes.
    Flush();
    SDL_Color tint = ToSdlColor(item.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_FRect target = FlipRect(item.min, item.max, screenHeight_);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

}  // namespace engine::sdl
