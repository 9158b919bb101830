#include "engine/backend/sdl/TtfFontMetrics.h"

#include <stdexcept>

#include "engine/backend/sdl/FontFile.h"

namespace engine::sdl {

TtfFontMetrics::TtfFontMetrics(std::string fontFile) : fontFile_(std::move(fontFile)) {
    if (!Font(16)) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
}

TTF_Font* TtfFontMetrics::Font(float fontSize) const {
    int pixelSize = FontPixelSize(fontSize);
    auto it = fonts_.find(pixelSize);
    if (it == fonts_.end()) {
        FontPtr font(TTF_OpenFont(fontFile_.c_str(), pixelSize));
        if (!font) return nullptr;
        it = fonts_.emplace(pixelSize, std::move(font)).first;
    }
    return it->second.get();
}

// A size SDL_ttf cannot open or a text it cannot measure falls back to the approximation, so
// layout goes on (the painter shows nothing for such text either).
float TtfFontMetrics::Width(std::string_view text, float fontSize) const {
    if (text.empty()) return 0;
    TTF_Font* font = Font(fontSize);
    int width = 0, height = 0;
    if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &width, &height) != 0)
        return ApproximateFontMetrics::Shared().Width(text, fontSize);
    return static_cast<float>(width);
}

float TtfFontMetrics::LineHeight(float fontSize) const {
    TTF_Font* font = Font(fontSize);
    if (!font) return ApproximateFontMetrics::Shared().LineHeight(fontSize);
    return static_cast<float>(TTF_FontLineSkip(font));
}

}  // namespace engine::sdl
