#pragma once
// How wide a line of text is and how far apart lines stand, at a font size in pixels, so the
// interface can lay text out (wrap it, align it, put a caret after it) before it is drawn. The
// backend that draws the text answers (Backend::Fonts()): the SDL side measures with SDL_ttf in
// the same font and at the same rounded pixel size it draws with; the headless side uses
// ApproximateFontMetrics, which is deterministic so layout tests do not depend on a font file.
#include <string_view>

namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    // The advance width of one line of UTF-8 text (no line breaks), spaces included.
    virtual float Width(std::string_view text, float fontSize) const = 0;
    // The distance from one line's top to the next line's top.
    virtual float LineHeight(float fontSize) const = 0;
};

// Every code point is kCharWidth em wide and a line is kLineHeight em tall.
class ApproximateFontMetrics final : public FontMetrics {
public:
    static constexpr float kCharWidth = 0.55f;
    static constexpr float kLineHeight = 1.2f;

    float Width(std::string_view text, float fontSize) const override;
    float LineHeight(float fontSize) const override { return kLineHeight * fontSize; }

    static const ApproximateFontMetrics& Shared();
};

}  // namespace engine
