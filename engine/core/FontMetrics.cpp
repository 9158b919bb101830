#include "engine/core/FontMetrics.h"

namespace engine {

float ApproximateFontMetrics::Width(std::string_view text, float fontSize) const {
    int codePoints = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++codePoints;  // continuation bytes belong to the code point before
    return static_cast<float>(codePoints) * kCharWidth * fontSize;
}

const ApproximateFontMetrics& ApproximateFontMetrics::Shared() {
    static const ApproximateFontMetrics metrics;
    return metrics;
}

}  // namespace engine
