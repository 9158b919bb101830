#pragma once
// Colour tags in interface text: "<color=#RRGGBB>...</color>" (or #RRGGBBAA) draws its part in
// that colour, with the text's own alpha applied on top. Tags nest; "</color>" ends the innermost
// one; a tag left open runs to the end. Anything else, malformed tags included, is text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    std::string text;
    Color color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The text as runs of one colour each, in order; runs are never empty.
std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor);

}  // namespace engine
