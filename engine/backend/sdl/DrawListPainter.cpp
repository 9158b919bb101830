#include "engine/backend/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/backend/sdl/ScreenFlip.h"
#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kGlowAlpha = 0.35f;     // of the sparkles' own alpha
constexpr float kInnerReach = 0.65f;    // of the reach, for every other sparkle

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), text_(renderer, std::move(fontFile)) {}

void DrawListPainter::AddImage(const std::string& name, TexturePtr texture) { images_[name] = std::move(texture); }

void DrawListPainter::Paint(const DrawList& list, int screenHeight) {
    screenHeight_ = static_cast<float>(screenHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    if (clipped_ && clip_.w > 0 && clip_.h > 0) SDL_RenderSetClipRect(renderer_, &clip_);
    else SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::PaintItem(const DrawList& list, const DrawItem& item) {
    switch (item.kind) {
        case PrimitiveKind::FilledRect:
            UseTexture(nullptr);
            AddRect(item.min, item.max, ToSdlColor(item.color));
            break;
        case PrimitiveKind::OutlinedRect:
            UseTexture(nullptr);
            AddOutlinedRect(item.min, item.max, ToSdlColor(item.color), item.width);
            break;
        case PrimitiveKind::Circle:
            UseTexture(nullptr);
            if (item.filled) AddFilledCircle(batch_, ToSdl(item.min), item.radius, ToSdlColor(item.color));
            else AddCircleOutline(batch_, ToSdl(item.min), item.radius, item.width, ToSdlColor(item.color));
            break;
        case PrimitiveKind::Line:
            UseTexture(nullptr);
            AddThickLine(batch_, ToSdl(item.min), ToSdl(item.max), item.width, ToSdlColor(item.color));
            break;
        case PrimitiveKind::Polygon: PaintPolygon(list, item); break;
        case PrimitiveKind::Sparkles:
            UseTexture(nullptr);
            AddSparkles(item, *list.SparklesOf(item));
            break;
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

void DrawListPainter::AddRect(glm::vec2 min, glm::vec2 max, SDL_Color color) {
    SDL_FRect rect = ToSdlRect(min, max);
    if (rect.w <= 0 || rect.h <= 0) return;
    AddQuad(batch_, {rect.x, rect.y}, {rect.x + rect.w, rect.y + rect.h}, color);
}

// The outline lies inside the rectangle, as four bands that never overlap (overlaps would show
// darker corners with a translucent colour).
void DrawListPainter::AddOutlinedRect(glm::vec2 min, glm::vec2 max, SDL_Color color, float width) {
    glm::vec2 low = glm::min(min, max), high = glm::max(min, max);
    float w = std::min({width, (high.x - low.x) / 2, (high.y - low.y) / 2});
    if (w <= 0) return;
    AddRect({low.x, high.y - w}, high, color);                       // top
    AddRect(low, {high.x, low.y + w}, color);                        // bottom
    AddRect({low.x, low.y + w}, {low.x + w, high.y - w}, color);     // left
    AddRect({high.x - w, low.y + w}, {high.x, high.y - w}, color);   // right
}

// A ring of stars flying out around a soft glow.
void DrawListPainter::AddSparkles(const DrawItem& item, const SparkleBurst& burst) {
    Color glow = item.color.WithAlpha(item.color.a * kGlowAlpha);
    glm::vec2 centre = ToSdl(item.min);
    AddFilledCircle(batch_, centre, item.radius, ToSdlColor(glow));
    SDL_Color color = ToSdlColor(item.color);
    const auto& star = ShapeOutline(LookShape::Star);
    for (int i = 0; i < burst.count; ++i) {
        float angle = kTurn * static_cast<float>(i) / static_cast<float>(burst.count) + burst.turn;
        float reach = burst.reach * (i % 2 == 0 ? 1.0f : kInnerReach);
        // y up in the list, y down here.
        glm::vec2 at = centre + reach * glm::vec2(std::cos(angle), -std::sin(angle));
        AddFan(batch_, at, star, burst.size, color);
    }
}

// Triangles by index when the item lists them (a list with a bad index draws nothing), a fan
// otherwise; textured when the item names a known image, else in the vertex colours alone.
// The fan's triangles do not start at its centre: SDL takes two triangles that do, one after the
// other, for a rectangle when their legs lie along the axes, and fills a diamond as two squares.
void DrawListPainter::PaintPolygon(const DrawList& list, const DrawItem& item) {
    std::span<const DrawVertex> vertices = list.Vertices(item);
    std::span<const int> indices = list.Indices(item);
    int count = static_cast<int>(vertices.size());
    if (!indices.empty()) {
        if (indices.size() % 3 != 0) return;
        if (std::any_of(indices.begin(), indices.end(), [&](int i) { return i < 0 || i >= count; })) return;
    }
    SDL_Texture* texture = FindImage(list.TextOf(item));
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

void DrawListPainter::UseTexture(SDL_Texture* texture) {
    if (texture == batchTexture_) return;
    Flush();
    batchTexture_ = texture;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
}

void DrawListPainter::Flush() {
    if (!batch_.indices.empty())
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.vertices.data(), static_cast<int>(batch_.vertices.size()),
                           batch_.indices.data(), static_cast<int>(batch_.indices.size()));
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
    SDL_SetTextureAlphaMod(text->texture.get(), ToSdlColor(item.color).a);
    SDL_RenderCopyF(renderer_, text->texture.get(), nullptr, &target);
}

void DrawListPainter::PaintImage(const DrawList& list, const DrawItem& item) {
    SDL_Texture* texture = FindImage(list.TextOf(item));
    if (!texture) {
        UseTexture(nullptr);
        AddRect(item.min, item.max, ToSdlColor(item.color));
        return;
    }
    Flush();
    SDL_Color tint = ToSdlColor(item.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_FRect target = ToSdlRect(item.min, item.max);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

}  // namespace engine::sdl
