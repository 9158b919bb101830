/*
 * Decodes bytes of several Unicode encodings into valid UTF-8. ToUtf8 compares the start of the
 * input with the known marks, cuts off a match and hands the rest to one decoder. The UTF-16 and
 * UTF-32 decoders assemble code points and leave the encoding to AppendUtf8, while the UTF-8
 * decoder copies good sequences as they are and calls it only for replacements.
 */
#include "Scripts/Common/System/TextDecoding.h"

namespace TextDecoding {
namespace {
using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(std::string& out, char32_t c) {
    // Checking here covers each caller: FromUtf16 and FromUtf32 can pass on whatever number they
    // assembled.
    if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+20AC, for example, splits into 2, 02 and 2C (hex) and becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Well-formed sequences are copied; each maximal ill-formed part becomes one U+FFFD (the
// replacement practice of the Unicode standard, which common text readers follow).
std::string FromUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the next byte
        // C0 and C1 are left out because they could only begin overlong forms; like stray
        // continuation bytes and F5 to FF, they are replaced one byte at a time below.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // no overlong forms
            if (lead == 0xED) high = 0x9F;  // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // no overlong forms
            if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        } else {
            AppendUtf8(out, kReplacement);
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end - i < length && end < bytes.size()) {
            const auto next = static_cast<unsigned char>(bytes[end]);
            // The byte that does not fit is not consumed, so the next round reads it as a lead. E2
            // 82 41 gives one U+FFFD and then "A".
            if (next < low || next > high) break;
            // The narrowed range applies to the second byte only; later ones may be anything from
            // 80 to BF.
            low = 0x80;
            high = 0xBF;
            ++end;
        }
        if (end - i == length) out.append(bytes.substr(i, length));
        else AppendUtf8(out, kReplacement);
        i = end;
    }
    return out;
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    auto unit = [&](size_t at) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    size_t i = 0;
    while (i + 2 <= bytes.size()) {
        char32_t c = unit(i);
        i += 2;
        if (c >= 0xD800 && c <= 0xDBFF && i + 2 <= bytes.size()) {
            // When this unit is no trail surrogate, i stays on it, so it is decoded by itself in
            // the next round.
            const char32_t trail = unit(i);
            if (trail >= 0xDC00 && trail <= 0xDFFF) {
                // D83D DE00 gives 10000 + F400 + 200 = 1F600 (hex).
                c = 0x10000 + ((c - 0xD800) << 10) + (trail - 0xDC00);
                i += 2;
            }
        }
        AppendUtf8(out, c);  // an unpaired surrogate becomes U+FFFD
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacement);  // an odd byte at the end
    return out;
}

std::string FromUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 4 <= bytes.size(); i += 4) {
        char32_t c = 0;
        for (size_t k = 0; k < 4; ++k) {
            // Picks the most significant byte first in either order, so the shift below is the
            // same for both.
            const auto byte = static_cast<unsigned char>(bytes[i + (bigEndian ? k : 3 - k)]);
            c = c << 8 | byte;
        }
        AppendUtf8(out, c);
    }
    // One to three leftover bytes become a single replacement.
    if (i < bytes.size()) AppendUtf8(out, kReplacement);
    return out;
}

}  // namespace

std::string ToUtf8(std::string_view bytes) {
    // substr stops at the end of the input, so one shorter than the mark simply compares unequal.
    // The marks are sv literals because two of them contain zero bytes, which would end a plain C
    // string early.
    auto startsWith = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (startsWith("\xEF\xBB\xBF"sv)) return FromUtf8(bytes.substr(3));
    // Before UTF-16 LE, whose mark is the first half of this one.
    if (startsWith("\xFF\xFE\0\0"sv)) return FromUtf32(bytes.substr(4), false);
    if (startsWith("\0\0\xFE\xFF"sv)) return FromUtf32(bytes.substr(4), true);
    if (startsWith("\xFF\xFE"sv)) return FromUtf16(bytes.substr(2), false);
    if (startsWith("\xFE\xFF"sv)) return FromUtf16(bytes.substr(2), true);
    return FromUtf8(bytes);
}

}  // namespace TextDecoding
