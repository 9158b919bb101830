#pragma once
// Text turned into textures for one SDL renderer. Rendering a line with SDL_ttf costs far more than
// drawing it, so each (text, size, colour, wrap, alignment, outline and shadow) is rendered once
// and kept while frames keep asking for it; texts not asked for in a while (an old "frame N") are
// dropped. A text's alpha is not part of it: it is applied when drawing, so a fading text keeps
// its texture.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/Color.h"
#include "engine/core/DrawList.h"

namespace engine::sdl {

struct TextTexture {
    TexturePtr texture;  // empty when the text could not be rendered
    SurfacePtr pixels;   // the same picture, for a cache that keeps them
    int width = 0;       // of the whole texture, outline and shadow included
    int height = 0;
    glm::ivec2 inkOffset{0};  // where the text's own box starts within the texture
    int inkWidth = 0;         // of the text's own box, which its alignment measures
    int64_t lastUsedFrame = 0;
};

class TextCache {
public:
    static constexpr int64_t kKeepFrames = 120;

    // Throws std::runtime_error when the font file will not open. keepPixels keeps each text's
    // picture beside its texture, for a painter that writes into a surface itself.
    TextCache(SDL_Renderer* renderer, std::string fontFile, bool keepPixels = false);

    // The texture for this text, or nullptr for empty text or text SDL_ttf could not render.
    // wrapWidth > 0 wraps lines at that many pixels; lines always break at '\n'.
    const TextTexture* Get(std::string_view text, float fontSize, Color color, float wrapWidth, TextAlign align,
                           const TextEffects& effects = {});
    // Call once per drawn frame.
    void EndFrame();
    size_t Size() const { return textures_.size(); }

private:
    using Key = std::tuple<std::string, int, uint32_t, int, TextAlign, uint32_t, int, uint32_t, int, int>;
    TTF_Font* Font(int pixelSize);
    SurfacePtr RenderLayer(TTF_Font* font, const std::string& text, SDL_Color color, int wrap, int outline);
    TextTexture Render(const std::string& text, int pixelSize, SDL_Color color, int wrap, TextAlign align,
                       const TextEffects& effects);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    bool keepPixels_;
    std::map<int, FontPtr> fonts_;
    std::map<Key, TextTexture> textures_;
    int64_t frame_ = 0;
};

}  // namespace engine::sdl
