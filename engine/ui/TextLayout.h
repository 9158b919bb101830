#pragma once
// Text broken into lines and measured, ready to be aligned and drawn: the runs of each line with
// their colour, their x offset from the line's start and their width, in the units the font
// metrics measure (pixels at the given font size).
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

struct PlacedRun {
    std::string text;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<PlacedRun> runs;
    float width = 0;
};

struct TextLayout {
    std::vector<TextLine> lines;  // at least one, empty for empty text
    float lineHeight = 0;

    float Width() const;
    float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Lines break at '\n' and, when wrapWidth > 0, before a word that would pass wrapWidth; a word
// wider than a whole line breaks between code points. Spaces where a line wraps are dropped.
TextLayout LayOutText(const std::vector<TextRun>& runs, const FontMetrics& fonts, float fontSize, float wrapWidth);

}  // namespace engine
