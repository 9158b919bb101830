#pragma once
// The few UTF-8 operations text entry and layout need: counting, splitting and trimming by code
// point, never cutting one in half.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Bytes of the code point that starts with this byte (1 for a stray continuation byte).
inline size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

inline std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (size_t i = 0; i < text.size();) {
        size_t length = std::min(SequenceLength(static_cast<unsigned char>(text[i])), text.size() - i);
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

inline size_t Count(std::string_view text) { return CodePoints(text).size(); }

// The length in UTF-16 units, as phone platforms count text: code points past U+FFFF take two.
inline size_t Utf16Length(std::string_view text) {
    size_t units = 0;
    for (std::string_view point : CodePoints(text)) units += point.size() == 4 ? 2 : 1;
    return units;
}

// The first `count` code points.
inline std::string Prefix(std::string_view text, size_t count) {
    std::string result;
    for (std::string_view point : CodePoints(text)) {
        if (count-- == 0) break;
        result += point;
    }
    return result;
}

inline void PopBack(std::string& text) {
    auto points = CodePoints(text);
    if (!points.empty()) text.resize(text.size() - points.back().size());
}

}  // namespace engine::utf8
