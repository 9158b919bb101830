#pragma once
// Text measured with SDL_ttf in the font the painter draws with, at the same whole pixel sizes, so
// the interface lays text out exactly as it will be drawn. Keeps SDL_ttf up while it lives.
#include <map>
#include <string>

#include "engine/backend/sdl/SdlHandles.h"
#include "engine/core/FontMetrics.h"

namespace engine::sdl {

class TtfFontMetrics final : public FontMetrics {
public:
    // Throws std::runtime_error when the font file will not open.
    explicit TtfFontMetrics(std::string fontFile);

    float Width(std::string_view text, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    TTF_Font* Font(float fontSize) const;

    TtfSession ttf_;
    std::string fontFile_;
    mutable std::map<int, FontPtr> fonts_;
};

}  // namespace engine::sdl
