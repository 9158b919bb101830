/*
 * Turns strings into textures and keeps them between frames, so that a repeated text costs a
 * lookup. Get reduces its arguments to what the pixels depend on, looks up that key and calls
 * Render on a miss. Render takes its font from Font, which keeps the sizes already opened, and
 * stacks shadow, outline and text with RenderLayer and BlitOnto. Get stamps an entry with the
 * current frame; EndFrame drops entries whose stamp is too old and moves on to the next frame.
 */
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

// The effects in whole pixels of the texture, with nothing for an invisible part.
struct PixelEffects {
    SDL_Color outlineColor{0, 0, 0, 0};
    int outline = 0;
    SDL_Color shadowColor{0, 0, 0, 0};
    glm::ivec2 shadow{0};  // y down
    bool hasShadow = false;

    explicit PixelEffects(const TextEffects& effects) {
        // Widths that round alike share a texture: 1.0 and 1.4 both give 1, while 0.4 gives 0 and
        // leaves the colour at zero too, so the key is that of a text with no outline.
        outline = effects.outlineColor.a > 0 ? static_cast<int>(std::lround(effects.outlineWidth)) : 0;
        if (outline > 0) outlineColor = ToSdlColor(effects.outlineColor);
        hasShadow = effects.shadowColor.a > 0;
        if (hasShadow) {
            shadowColor = ToSdlColor(effects.shadowColor);
            // The offset comes y up and the surfaces are y down: (2, -3) becomes (2, 3), right and
            // below.
            shadow = {static_cast<int>(std::lround(effects.shadowOffset.x)),
                      static_cast<int>(std::lround(-effects.shadowOffset.y))};
        }
    }
};

void BlitOnto(SDL_Surface* layer, SDL_Surface* canvas, glm::ivec2 at, Uint8 alpha) {
    SDL_SetSurfaceBlendMode(layer, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(layer, alpha);
    SDL_Rect target{at.x, at.y, layer->w, layer->h};
    SDL_BlitSurface(layer, nullptr, canvas, &target);
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile, bool keepPixels)
    : renderer_(renderer), fontFile_(std::move(fontFile)), keepPixels_(keepPixels) {
    // Opening one size now turns a bad font file into an error at start-up rather than blank text.
    if (!Font(16)) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
}

// Null when the size cannot be opened. The failure is not stored, so the next call for that size
// tries again.
TTF_Font* TextCache::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it == fonts_.end()) {
        FontPtr font(TTF_OpenFont(fontFile_.c_str(), pixelSize));
        if (!font) return nullptr;
        it = fonts_.emplace(pixelSize, std::move(font)).first;
    }
    return it->second.get();
}

const TextTexture* TextCache::Get(std::string_view text, float fontSize, Color color, float wrapWidth,
                                  TextAlign align, const TextEffects& effects) {
    if (text.empty()) return nullptr;
    int pixelSize = FontPixelSize(fontSize);
    // 0 stands for no wrap width, so a small positive width such as 0.3, which rounds to 0, is
    // raised to 1.
    int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0;
    SDL_Color opaque = ToSdlColor(color);
    opaque.a = 255;
    PixelEffects pixels(effects);
    // Whatever changes the rendered pixels must be in the key, or two different texts would share
    // a texture.
    Key key{std::string(text), pixelSize, Packed(opaque), wrap, align, Packed(pixels.outlineColor), pixels.outline,
            Packed(pixels.shadowColor), pixels.shadow.x, pixels.shadow.y};
    auto it = textures_.find(key);
    if (it == textures_.end()) {
        // The key's own string is passed because SDL_ttf needs a terminating zero, which a
        // string_view need not have. The key is moved only after this.
        TextTexture made = Render(std::get<0>(key), pixelSize, opaque, wrap, align, effects);
        it = textures_.emplace(std::move(key), std::move(made)).first;
    }
    it->second.lastUsedFrame = frame_;
    // A failed render stays as an entry without a texture, so a text asked for every frame is not
    // rendered, nor its warning logged, each time.
    return it->second.texture ? &it->second : nullptr;
}

SurfacePtr TextCache::RenderLayer(TTF_Font* font, const std::string& text, SDL_Color color, int wrap, int outline) {
    // The outline is a setting of the shared font, so it goes back to 0 before the next layer.
    TTF_SetFontOutline(font, outline);
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, static_cast<Uint32>(wrap)));
    TTF_SetFontOutline(font, 0);
    return surface;
}

// Opaque glyphs, with the colour's alpha applied when drawing: one texture for any alpha. The
// shadow goes under the outline, the outline under the text.
TextTexture TextCache::Render(const std::string& text, int pixelSize, SDL_Color color, int wrap, TextAlign align,
                              const TextEffects& effects) {
    TextTexture result;
    TTF_Font* font = Font(pixelSize);
    if (!font) {
        Log::Warning("cannot open the font at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return result;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    PixelEffects pixels(effects);
    SurfacePtr surface = RenderLayer(font, text, color, wrap, 0);
    if (surface && (pixels.outline > 0 || pixels.hasShadow)) {
        int o = pixels.outline;
        // Where the plain text starts, leaving room for the outline and for a shadow going left or
        // up. With outline 2 and shadow (3, -1), ink is (2, 3), the canvas is 7 wider and 5 taller
        // than the text, and the shadow lands at (5, 2).
        glm::ivec2 ink{o + std::max(0, -pixels.shadow.x), o + std::max(0, -pixels.shadow.y)};
        glm::ivec2 size{surface->w + 2 * o + std::abs(pixels.shadow.x), surface->h + 2 * o + std::abs(pixels.shadow.y)};
        SurfacePtr canvas(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (canvas) {
            SDL_FillRect(canvas.get(), nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
            if (pixels.hasShadow) {
                SDL_Color shade{pixels.shadowColor.r, pixels.shadowColor.g, pixels.shadowColor.b, 255};
                if (SurfacePtr shadow = RenderLayer(font, text, shade, wrap, 0))
                    BlitOnto(shadow.get(), canvas.get(), ink + pixels.shadow, pixels.shadowColor.a);
            }
            if (o > 0) {
                SDL_Color edge{pixels.outlineColor.r, pixels.outlineColor.g, pixels.outlineColor.b, 255};
                if (SurfacePtr outline = RenderLayer(font, text, edge, wrap, o))
                    BlitOnto(outline.get(), canvas.get(), ink - glm::ivec2(o), pixels.outlineColor.a);
            }
            BlitOnto(surface.get(), canvas.get(), ink, 255);
            result.inkOffset = ink;
            result.inkWidth = surface->w;
            surface = std::move(canvas);
        }
    } else if (surface) {
        result.inkWidth = surface->w;
    }
    if (surface) result.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!result.texture) {
        Log::Warning("cannot draw the text \"" + text + "\": " + SDL_GetError());
        return result;
    }
    SDL_SetTextureBlendMode(result.texture.get(), SDL_BLENDMODE_BLEND);
    result.width = surface->w;
    result.height = surface->h;
    // Moved last, since the size is read from the surface above.
    if (keepPixels_) result.pixels = std::move(surface);
    return result;
}

void TextCache::EndFrame() {
    // An entry used this frame has age 0; one last used in frame 10 goes at the end of frame 10 +
    // kKeepFrames. Pointers from Get to dropped entries dangle afterwards.
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame >= kKeepFrames; });
    ++frame_;
}

}  // namespace engine::sdl
