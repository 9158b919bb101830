/*
 * Splits tagged text into coloured runs in one pass from left to right, with a stack of open
 * colours whose top applies to the next character. A valid tag changes the stack; other characters
 * are appended, joining the last run when the colour is the same.
 */
#include "engine/ui/RichText.h"

#include <optional>

namespace engine {
namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The colour of "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        auto high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, so 128 / 255, about 0.5.
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool StartsWith(std::string_view text, size_t at, std::string_view prefix) {
    return text.substr(at, prefix.size()) == prefix;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    // The base colour stays at the bottom: a closing tag pops only while more than one colour is
    // open.
    std::vector<Color> open{baseColor};
    auto append = [&](std::string_view part) {
        if (part.empty()) return;
        if (runs.empty() || !(runs.back().color == open.back())) runs.push_back({"", open.back()});
        runs.back().text += part;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (StartsWith(text, i, kOpen)) {
            size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                if (auto tag = ParseHex(text.substr(i + kOpen.size(), end - i - kOpen.size()))) {
                    // Multiplies by the base alpha, not the enclosing tag's, so nested tags do not
                    // compound their alphas.
                    open.push_back(tag->WithAlpha(tag->a * baseColor.a));
                    i = end + 1;
                    continue;
                }
            }
        } else if (StartsWith(text, i, kClose) && open.size() > 1) {
            open.pop_back();
            i += kClose.size();
            continue;
        }
        // After a malformed tag only its '<' is consumed here, so a valid tag starting before the
        // next '>' is still found.
        append(text.substr(i, 1));
        ++i;
    }
    return runs;
}

}  // namespace engine
