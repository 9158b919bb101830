#include "engine/backend/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/backend/sdl/ScreenFlip.h"
#include "engine/backend/sdl/SurfaceFill.h"
#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kGlowAlpha = 0.35f;     // of the sparkles' own alpha
constexpr float kInnerReach = 0.65f;    // of the reach, for every other sparkle

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool OfOneColour(std::span<const DrawVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [&](const DrawVertex& v) { return v.color == vertices[0].color; });
}
// Whether a fan's triangles all turn the same way, so that together they cover what the outline
// winds around.
bool TurnsOneWay(const std::vector<glm::vec2>& fan) {
    bool clockwise = false, anticlockwise = false;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        glm::vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        float turn = a.x * b.y - a.y * b.x;
        clockwise |= turn > 0;
        anticlockwise |= turn < 0;
    }
    return !(clockwise && anticlockwise);
}

// SDL's software renderer cuts a triangle's corners to whole pixels before filling it; corners
// filled here are cut alike, so that shapes cover the pixels they always covered.
glm::vec2 CutToPixel(glm::vec2 corner) { return glm::trunc(corner); }
}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, std::string fontFile, SDL_Surface* softwareTarget)
    : renderer_(renderer), target_(softwareTarget), text_(renderer, std::move(fontFile), softwareTarget != nullptr) {}

void DrawListPainter::AddImage(const std::string& name, TexturePtr texture) { images_[name] = std::move(texture); }

void DrawListPainter::Clear(SDL_Color colour) {
    if (target_) {
        FlushBeforeWritingPixels();
        return ClearSurface(target_, colour);
    }
    SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer_);
}

void DrawListPainter::Paint(const DrawList& list, int screenHeight) {
    screenHeight_ = static_cast<float>(screenHeight);
    SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
    bounds_ = screen_;
    spans_.SetBounds(bounds_);
    for (const DrawItem* item : list.Sorted()) {
        SetClip(*item);
        if (clipped_ && (clip_.w <= 0 || clip_.h <= 0)) continue;  // nothing of it shows
        PaintItem(list, *item);
    }
    Flush();
    if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipped_ = false;
    text_.EndFrame();
}

void DrawListPainter::SetClip(const DrawItem& item) {
    SDL_Rect wanted{0, 0, 0, 0};
    if (item.clipped) {
        SDL_FRect clip = ToSdlRect(item.clipMin, item.clipMax);
        wanted = {static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                  static_cast<int>(clip.h)};
    }
    if (item.clipped == clipped_ && (!clipped_ || SameRect(wanted, clip_))) return;
    Flush();
    clipped_ = item.clipped;
    clip_ = wanted;
    bounds_ = screen_;
    if (clipped_ && !SDL_IntersectRect(&screen_, &clip_, &bounds_)) bounds_ = {0, 0, 0, 0};
    spans_.SetBounds(bounds_);
    if (clipped_ && clip_.w > 0 && clip_.h > 0) SDL_RenderSetClipRect(renderer_, &clip_);
    else SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::PaintItem(const DrawList& list, const DrawItem& item) {
    switch (item.kind) {
        case PrimitiveKind::FilledRect: FillRect(item.min, item.max, ToSdlColor(item.color)); break;
        case PrimitiveKind::OutlinedRect: FillOutlinedRect(item.min, item.max, ToSdlColor(item.color), item.width); break;
        case PrimitiveKind::Circle:
            spans_.AddRing(ToSdl(item.min), item.radius, item.filled ? item.radius : item.width);
            FillShapes(ToSdlColor(item.color));
            break;
        case PrimitiveKind::Line: FillLine(item); break;
        case PrimitiveKind::Polygon: PaintPolygon(list, item); break;
        case PrimitiveKind::Mesh: PaintMesh(list, item); break;
        case PrimitiveKind::Sparkles: FillSparkles(item, *list.SparklesOf(item)); break;
        case PrimitiveKind::Text: PaintText(list, item); break;
        case PrimitiveKind::Image: PaintImage(list, item); break;
    }
}

glm::vec2 DrawListPainter::ToSdl(glm::vec2 point) const { return FlipY(point, screenHeight_); }

// Edges snap to whole pixels, so rects that share an edge (an outline's bands, tiles) meet with
// neither a gap nor an overlap.
SDL_FRect DrawListPainter::ToSdlRect(glm::vec2 min, glm::vec2 max) const {
    glm::vec2 topLeft = glm::round(ToSdl({std::min(min.x, max.x), std::max(min.y, max.y)}));
    glm::vec2 bottomRight = glm::round(ToSdl({std::max(min.x, max.x), std::min(min.y, max.y)}));
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Everything added to the spans since the last fill, in one colour: written into the software
// target's pixels when there is one, filled by SDL otherwise (straight into the pixels when
// opaque, blended when not).
void DrawListPainter::FillShapes(SDL_Color color) {
    spans_.EndShape();
    const std::vector<SDL_Rect>& rects = spans_.Rects();
    if (!rects.empty() && color.a > 0) {
        if (target_) {
            FlushBeforeWritingPixels();
            FillSurfaceRects(target_, rects, color);
        } else {
            Flush();
            SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
            SDL_RenderFillRects(renderer_, rects.data(), static_cast<int>(rects.size()));
        }
    }
    spans_.ClearRects();
}

void DrawListPainter::FillRect(glm::vec2 min, glm::vec2 max, SDL_Color color) {
    AddRect(min, max);
    FillShapes(color);
}

void DrawListPainter::AddRect(glm::vec2 min, glm::vec2 max) {
    SDL_FRect rect = ToSdlRect(min, max);
    glm::vec2 topLeft{rect.x, rect.y}, bottomRight{rect.x + rect.w, rect.y + rect.h};
    spans_.AddTriangle(topLeft, {bottomRight.x, topLeft.y}, bottomRight);
    spans_.AddTriangle(topLeft, bottomRight, {topLeft.x, bottomRight.y});
}

// The outline lies inside the rectangle, as four bands that never overlap (overlaps would show
// darker corners with a translucent colour).
void DrawListPainter::FillOutlinedRect(glm::vec2 min, glm::vec2 max, SDL_Color color, float width) {
    glm::vec2 low = glm::min(min, max), high = glm::max(min, max);
    float w = std::min({width, (high.x - low.x) / 2, (high.y - low.y) / 2});
    if (w <= 0) return;
    AddRect({low.x, high.y - w}, high);                       // top
    AddRect(low, {high.x, low.y + w});                        // bottom
    AddRect({low.x, low.y + w}, {low.x + w, high.y - w});     // left
    AddRect({high.x - w, low.y + w}, {high.x, high.y - w});   // right
    FillShapes(color);
}

// A quad of the item's width centred on the segment; nothing for a zero-length segment.
void DrawListPainter::FillLine(const DrawItem& item) {
    glm::vec2 from = ToSdl(item.min), to = ToSdl(item.max);
    glm::vec2 along = to - from;
    float length = glm::length(along);
    if (length <= 0 || item.width <= 0) return;
    glm::vec2 side = glm::vec2(-along.y, along.x) / length * (item.width / 2);
    glm::vec2 a = CutToPixel(from + side), b = CutToPixel(to + side), c = CutToPixel(to - side), d = CutToPixel(from - side);
    spans_.AddTriangle(a, b, c);
    spans_.AddTriangle(a, c, d);
    FillShapes(ToSdlColor(item.color));
}

// A ring of stars flying out around a soft glow. Each star is a shape of its own: where two
// overlap, both show.
void DrawListPainter::FillSparkles(const DrawItem& item, const SparkleBurst& burst) {
    glm::vec2 centre = ToSdl(item.min);
    spans_.AddCircle(centre, item.radius);
    FillShapes(ToSdlColor(item.color.WithAlpha(item.color.a * kGlowAlpha)));
    const auto& star = ShapeOutline(LookShape::Star);
    for (int i = 0; i < burst.count; ++i) {
        float angle = kTurn * static_cast<float>(i) / static_cast<float>(burst.count) + burst.turn;
        float reach = burst.reach * (i % 2 == 0 ? 1.0f : kInnerReach);
        // y up in the list, y down here.
        glm::vec2 at = centre + reach * glm::vec2(std::cos(angle), -std::sin(angle));
        corners_.clear();
        for (glm::vec2 corner : star) corners_.push_back(CutToPixel(at + glm::vec2(corner.x, -corner.y) * burst.size));
        spans_.AddPolygon(corners_);
        spans_.EndShape();
    }
    FillShapes(ToSdlColor(item.color));
}

// Textured when the item names a known image, else in the vertex colours alone.
void DrawListPainter::PaintPolygon(const DrawList& list, const DrawItem& item) {
    PaintTriangles(list.Vertices(item), list.Indices(item), FindImage(list.TextOf(item)));
}

// Triangles by index when there are indices (a list with a bad index draws nothing), a fan
// otherwise. A polygon all of one colour is filled as spans; others go to SDL as triangles. The
// fan's triangles do not start at its centre: SDL takes two triangles that do, one after the other,
// for a rectangle when their legs lie along the axes, and fills a diamond as two squares.
void DrawListPainter::PaintTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices,
                                     SDL_Texture* texture) {
    int count = static_cast<int>(vertices.size());
    if (!indices.empty()) {
        if (indices.size() % 3 != 0) return;
        // Every index looked at, with no early way out, so that the check goes several at a time.
        bool bad = false;
        for (int i : indices) bad |= static_cast<unsigned>(i) >= static_cast<unsigned>(count);
        if (bad) return;
    }
    if (count < 3) return;  // no triangle
    if (!texture && OfOneColour(vertices)) return FillPolygon(vertices, indices);
    if (!texture && target_) return BlendShaded(vertices, indices);
    UseTexture(texture);
    int base = static_cast<int>(batch_.vertices.size());
    for (const DrawVertex& v : vertices) {
        glm::vec2 p = ToSdl(v.position);
        batch_.vertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
    }
    if (indices.empty()) {
        for (int i = 1; i + 1 < count; ++i) batch_.indices.insert(batch_.indices.end(), {base + i, base + i + 1, base});
    } else {
        for (int i : indices) batch_.indices.push_back(base + i);
    }
}

// Shaded triangles written into the software target, one by one as SDL draws them. A look's
// vertices come in runs of one colour, converted once a run.
void DrawListPainter::BlendShaded(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    FlushBeforeWritingPixels();
    shaded_.clear();
    Color last = vertices.front().color;
    SDL_Color converted = ToSdlColor(last);
    for (const DrawVertex& v : vertices) {
        if (!(v.color == last)) converted = ToSdlColor(last = v.color);
        glm::vec2 p = CutToPixel(ToSdl(v.position));
        shaded_.push_back({{p.x, p.y}, converted, {0, 0}});
    }
    if (indices.empty()) {
        fan_.clear();
        for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i) fan_.insert(fan_.end(), {i, i + 1, 0});
        indices = fan_;
    }
    BlendShadedTriangles(target_, bounds_, shaded_, indices);
}

void DrawListPainter::FillPolygon(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    corners_.clear();
    for (const DrawVertex& v : vertices) corners_.push_back(CutToPixel(ToSdl(v.position)));
    if (indices.empty() && TurnsOneWay(corners_)) {
        spans_.AddPolygon(corners_);
    } else if (indices.empty()) {
        for (size_t i = 1; i + 1 < corners_.size(); ++i) spans_.AddTriangle(corners_[0], corners_[i], corners_[i + 1]);
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            spans_.AddTriangle(corners_[static_cast<size_t>(indices[i])], corners_[static_cast<size_t>(indices[i + 1])],
                               corners_[static_cast<size_t>(indices[i + 2])]);
    }
    FillShapes(ToSdlColor(vertices[0].color));
}

void DrawListPainter::UseTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    Flush();
    batchTexture_ = texture;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

// What this painter and SDL still hold lies under the pixels about to be written straight into the
// software target.
void DrawListPainter::FlushBeforeWritingPixels() {
    Flush();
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
    batchTexture_ = nullptr;
}

SDL_Texture* DrawListPainter::FindImage(std::string_view name) const {
    if (name.empty()) return nullptr;
    auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second.get();
}

void DrawListPainter::PaintText(const DrawList& list, const DrawItem& item) {
    TextEffects effects;
    if (const TextEffects* given = list.EffectsOf(item)) effects = *given;
    float pictureSize = effects.pictureSize > 0 ? effects.pictureSize : item.fontSize;
    float scale = item.fontSize / pictureSize;
    // The picture's outline and shadow, at the picture's size.
    effects.outlineWidth /= scale;
    effects.shadowOffset /= scale;
    const TextTexture* text = text_.Get(list.TextOf(item), pictureSize, item.color, item.width / scale, item.align,
                                        effects);
    if (!text) return;
    Flush();
    float width = static_cast<float>(text->width) * scale, height = static_cast<float>(text->height) * scale;
    glm::vec2 anchor = ToSdl(item.min) - glm::vec2(text->inkOffset) * scale;
    float left = anchor.x;
    if (item.align == TextAlign::Center) left -= static_cast<float>(text->inkWidth) * scale / 2.0f;
    if (item.align == TextAlign::Right) left -= static_cast<float>(text->inkWidth) * scale;
    SDL_FRect target{std::round(left), std::round(anchor.y), width, height};
    if (target_ && text->pixels) {
        FlushBeforeWritingPixels();
        // Whole pixels, as SDL places a copy.
        SDL_Rect pixels{static_cast<int>(target.x), static_cast<int>(target.y), static_cast<int>(target.w),
                        static_cast<int>(target.h)};
        BlendPicture(target_, bounds_, text->pixels.get(), pixels, ToSdlColor(item.color).a);
        return;
    }
    SDL_SetTextureAlphaMod(text->texture.get(), ToSdlColor(item.color).a);
    SDL_RenderCopyF(renderer_, text->texture.get(), nullptr, &target);
}

void DrawListPainter::PaintImage(const DrawList& list, const DrawItem& item) {
    SDL_Texture* texture = FindImage(list.TextOf(item));
    if (!texture) return FillRect(item.min, item.max, ToSdlColor(item.color));
    Flush();
    SDL_Color tint = ToSdlColor(item.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_FRect target = ToSdlRect(item.min, item.max);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

}  // namespace engine::sdl
