#include "engine/backend/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/backend/sdl/ScreenFlip.h"
#include "engine/backend/sdl/ShapeMesh.h"

namespace engine::sdl {

DrawListPainter::DrawListPainter(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), text_(renderer, std::move(fontFile)) {}

void DrawListPainter::AddImage(const std::string& name, TexturePtr texture) { images_[name] = std::move(texture); }

void DrawListPainter::Paint(const DrawList& list, int screenHeight) {
    screenHeight_ = static_cast<float>(screenHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem* item : list.Sorted()) PaintItem(*item);
    text_.EndFrame();
}

void DrawListPainter::PaintItem(const DrawItem& item) {
    if (item.clipped) {
        SDL_FRect clip = ToSdlRect(item.clipMin, item.clipMax);
        if (clip.w <= 0 || clip.h <= 0) return;  // nothing of it shows
        SDL_Rect pixels{static_cast<int>(clip.x), static_cast<int>(clip.y), static_cast<int>(clip.w),
                        static_cast<int>(clip.h)};
        SDL_RenderSetClipRect(renderer_, &pixels);
    }
    PaintShape(item);
    if (item.clipped) SDL_RenderSetClipRect(renderer_, nullptr);
}

void DrawListPainter::PaintShape(const DrawItem& item) {
    SDL_Color color = ToSdlColor(item.color);
    switch (item.kind) {
        case PrimitiveKind::FilledRect: FillRect(item.min, item.max, item.color); break;
        case PrimitiveKind::OutlinedRect: OutlineRect(item.min, item.max, item.color, item.width); break;
        case PrimitiveKind::Circle:
            PaintMesh(item.filled ? FilledCircleMesh(ToSdl(item.min), item.radius, color)
                                  : CircleOutlineMesh(ToSdl(item.min), item.radius, item.width, color));
            break;
        case PrimitiveKind::Line: PaintMesh(ThickLineMesh(ToSdl(item.min), ToSdl(item.max), item.width, color)); break;
        case PrimitiveKind::Polygon: PaintPolygon(item); break;
        case PrimitiveKind::Text: PaintText(item); break;
        case PrimitiveKind::Image: PaintImage(item); break;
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

void DrawListPainter::FillRect(glm::vec2 min, glm::vec2 max, Color color) {
    SDL_Color c = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect rect = ToSdlRect(min, max);
    SDL_RenderFillRectF(renderer_, &rect);
}

// The outline lies inside the rectangle, as four bands that never overlap (overlaps would show
// darker corners with a translucent colour).
void DrawListPainter::OutlineRect(glm::vec2 min, glm::vec2 max, Color color, float width) {
    glm::vec2 low = glm::min(min, max), high = glm::max(min, max);
    float w = std::min({width, (high.x - low.x) / 2, (high.y - low.y) / 2});
    if (w <= 0) return;
    FillRect({low.x, high.y - w}, high, color);                       // top
    FillRect(low, {high.x, low.y + w}, color);                        // bottom
    FillRect({low.x, low.y + w}, {low.x + w, high.y - w}, color);     // left
    FillRect({high.x - w, low.y + w}, {high.x, high.y - w}, color);   // right
}

void DrawListPainter::PaintMesh(const Mesh& mesh, SDL_Texture* texture) {
    if (mesh.indices.empty()) return;
    SDL_RenderGeometry(renderer_, texture, mesh.vertices.data(), static_cast<int>(mesh.vertices.size()),
                       mesh.indices.data(), static_cast<int>(mesh.indices.size()));
}

// Triangles by index when the item lists them (a list with a bad index draws nothing), a fan
// otherwise; textured when the item names a known image, else in the vertex colours alone.
// The fan's triangles do not start at its centre: SDL takes two triangles that do, one after the
// other, for a rectangle when their legs lie along the axes, and fills a diamond as two squares.
void DrawListPainter::PaintPolygon(const DrawItem& item) {
    Mesh mesh;
    for (const DrawVertex& v : item.vertices) {
        glm::vec2 p = ToSdl(v.position);
        mesh.vertices.push_back({{p.x, p.y}, ToSdlColor(v.color), {v.uv.x, 1 - v.uv.y}});
    }
    int count = static_cast<int>(mesh.vertices.size());
    if (item.indices.empty()) {
        for (int i = 1; i + 1 < count; ++i) mesh.indices.insert(mesh.indices.end(), {i, i + 1, 0});
    } else {
        if (item.indices.size() % 3 != 0) return;
        if (std::any_of(item.indices.begin(), item.indices.end(), [&](int i) { return i < 0 || i >= count; }))
            return;
        mesh.indices = item.indices;
    }
    SDL_Texture* texture = nullptr;
    if (!item.text.empty())
        if (auto it = images_.find(item.text); it != images_.end()) texture = it->second.get();
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    PaintMesh(mesh, texture);
}

void DrawListPainter::PaintText(const DrawItem& item) {
    const TextTexture* text = text_.Get(item.text, item.fontSize, item.color, item.width, item.align);
    if (!text) return;
    glm::vec2 anchor = ToSdl(item.min);
    float left = anchor.x;
    if (item.align == TextAlign::Center) left -= text->width / 2.0f;
    if (item.align == TextAlign::Right) left -= static_cast<float>(text->width);
    SDL_FRect target{std::round(left), std::round(anchor.y), static_cast<float>(text->width),
                     static_cast<float>(text->height)};
    SDL_RenderCopyF(renderer_, text->texture.get(), nullptr, &target);
}

void DrawListPainter::PaintImage(const DrawItem& item) {
    auto it = images_.find(item.text);
    if (it == images_.end()) {
        FillRect(item.min, item.max, item.color);
        return;
    }
    SDL_Texture* texture = it->second.get();
    SDL_Color tint = ToSdlColor(item.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    SDL_FRect target = ToSdlRect(item.min, item.max);
    SDL_RenderCopyF(renderer_, texture, nullptr, &target);
}

}  // namespace engine::sdl
