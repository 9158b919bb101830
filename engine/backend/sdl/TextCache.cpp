#include "engine/backend/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/core/Log.h"

namespace engine::sdl {
namespace {

int WrappedAlign(TextAlign align) {
    switch (align) {
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case TextAlign::Left: break;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

uint32_t Packed(SDL_Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
    // Opening one size now turns a bad font file into an error at start-up rather than blank text.
    if (!Font(16)) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
}

TTF_Font* TextCache::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it == fonts_.end()) {
        FontPtr font(TTF_OpenFont(fontFile_.c_str(), pixelSize));
        if (!font) return nullptr;
        it = fonts_.emplace(pixelSize, std::move(font)).first;
    }
    return it->second.get();
}

const TextTexture* TextCache::Get(const std::string& text, float fontSize, Color color, float wrapWidth,
                                  TextAlign align) {
    if (text.empty()) return nullptr;
    int pixelSize = FontPixelSize(fontSize);
    int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0;
    SDL_Color sdlColor = ToSdlColor(color);
    Key key{text, pixelSize, Packed(sdlColor), wrap, align};
    auto it = textures_.find(key);
    if (it == textures_.end())
        it = textures_.emplace(std::move(key), Render(text, pixelSize, sdlColor, wrap, align)).first;
    it->second.lastUsedFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, SDL_Color color, int wrap, TextAlign align) {
    TextTexture result;
    TTF_Font* font = Font(pixelSize);
    if (!font) {
        Log::Warning("cannot open the font at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return result;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    // Opaque glyphs, with the colour's alpha applied when drawing: one path for any alpha.
    SDL_Color opaque{color.r, color.g, color.b, 255};
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), opaque, static_cast<Uint32>(wrap)));
    if (surface) result.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!result.texture) {
        Log::Warning("cannot draw the text \"" + text + "\": " + SDL_GetError());
        return result;
    }
    SDL_SetTextureBlendMode(result.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(result.texture.get(), color.a);
    result.width = surface->w;
    result.height = surface->h;
    return result;
}

void TextCache::EndFrame() {
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame >= kKeepFrames; });
    ++frame_;
}

}  // namespace engine::sdl
