/*
 * Splits coloured runs into words, spaces and line breaks and packs them into measured lines.
 * LayOutText scans the runs and feeds a LineBreaker in reading order; the breaker collects pieces
 * for the current line, and EndLine merges them into runs and moves them to the layout. Finish
 * closes the last line and gives the layout away, so it comes last and once.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/core/FontMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Room for rounding in the measures, so a line that exactly fits is not wrapped.
constexpr float kFitSlack = 0.01f;

struct Piece {
    std::string text;
    Color color;
    bool space = false;
};

class LineBreaker {
public:
    LineBreaker(const FontMetrics& fonts, float fontSize, float wrapWidth)
        : fonts_(fonts), fontSize_(fontSize), wrapWidth_(wrapWidth) {}

    // A word may change colour inside ("<color=#FF3030>5</color>%"): it moves as a whole.
    void Word(const std::vector<Piece>& parts) {
        float width = 0;
        for (const Piece& part : parts) width += Measure(part.text);
        // With a wrap width of 100, a word of 45 at x 60 would end at 105, so it goes to the next
        // line. A line holding only spaces is not wrapped, since that would leave an empty line
        // behind.
        if (Wraps() && x_ + width > wrapWidth_ + kFitSlack && HasWord()) Wrap();
        if (!Wraps() || width <= wrapWidth_ + kFitSlack) {
            for (const Piece& part : parts) Add(part.text, part.color, false, Measure(part.text));
            return;
        }
        // Only a word wider than a whole line gets here. At width 25 with code points 10 wide,
        // "abcd" becomes "ab" and "cd".
        for (const Piece& part : parts) {
            std::string chunk;
            for (std::string_view point : utf8::CodePoints(part.text)) {
                std::string longer = chunk + std::string(point);
                // On a line without a word the first code point is placed even if it is too wide;
                // wrapping there would only add an empty line.
                if (x_ + Measure(longer) > wrapWidth_ + kFitSlack && !(chunk.empty() && !HasWord())) {
                    Add(chunk, part.color, false, Measure(chunk));
                    Wrap();
                    chunk = std::string(point);
                } else {
                    chunk = std::move(longer);
                }
            }
            Add(chunk, part.color, false, Measure(chunk));
        }
    }
    void Spaces(std::string_view spaces, Color color) {
        if (wrapped_ && line_.empty()) return;  // a wrapped line starts at its first word
        Add(spaces, color, true, Measure(spaces));
    }
    void Break() {
        EndLine();
        // Spaces that follow an explicit break are kept, unlike those after a wrap.
        wrapped_ = false;
    }
    TextLayout Finish() {
        // Runs even when nothing is pending: empty text gives one empty line, and "a\n" gives two.
        EndLine();
        layout_.lineHeight = fonts_.LineHeight(fontSize_);
        return std::move(layout_);
    }

private:
    bool Wraps() const { return wrapWidth_ > 0; }
    bool HasWord() const {
        return std::any_of(line_.begin(), line_.end(), [](const Piece& p) { return !p.space; });
    }
    float Measure(std::string_view text) const { return fonts_.Width(text, fontSize_); }
    void Add(std::string_view text, Color color, bool space, float width) {
        if (text.empty()) return;
        line_.push_back({std::string(text), color, space});
        x_ += width;
    }
    // Trailing spaces go before the line is measured, so they do not shift centred or
    // right-aligned text.
    void Wrap() {
        while (!line_.empty() && line_.back().space) line_.pop_back();
        EndLine();
        wrapped_ = true;
    }
    // Neighbouring pieces of one colour become one run, measured as a whole.
    void EndLine() {
        TextLine line;
        for (Piece& piece : line_) {
            if (!line.runs.empty() && line.runs.back().color == piece.color) line.runs.back().text += piece.text;
            else line.runs.push_back({std::move(piece.text), piece.color});
        }
        for (PlacedRun& run : line.runs) {
            run.x = line.width;
            run.width = Measure(run.text);
            line.width += run.width;
        }
        layout_.lines.push_back(std::move(line));
        line_.clear();
        x_ = 0;
    }

    const FontMetrics& fonts_;
    float fontSize_;
    float wrapWidth_;
    std::vector<Piece> line_;
    float x_ = 0;
    bool wrapped_ = false;
    TextLayout layout_;
};

}  // namespace

float TextLayout::Width() const {
    float widest = 0;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    return widest;
}

TextLayout LayOutText(const std::vector<TextRun>& runs, const FontMetrics& fonts, float fontSize, float wrapWidth) {
    LineBreaker breaker(fonts, fontSize, wrapWidth);
    std::vector<Piece> word;
    // A change of run does not end a word, so "5" in one colour and "%" in the next reach Word
    // together; a space, a '\n' or the end of the text does.
    auto endWord = [&] {
        if (!word.empty()) breaker.Word(word);
        word.clear();
    };
    for (const TextRun& run : runs) {
        std::string_view text = run.text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                endWord();
                breaker.Break();
                ++i;
                continue;
            }
            // Comparing single bytes is enough: in UTF-8 the space and newline bytes never occur
            // inside a longer code point.
            bool space = text[i] == ' ';
            size_t end = i;
            while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
            if (space) {
                endWord();
                breaker.Spaces(text.substr(i, end - i), run.color);
            } else {
                word.push_back({std::string(text.substr(i, end - i)), run.color});
            }
            i = end;
        }
    }
    endWord();
    return breaker.Finish();
}

}  // namespace engine
