#pragma once
// Bytes written as lowercase hexadecimal digits, two per byte, no separators.
#include <cstdint>
#include <span>
#include <string>

namespace engine {

inline std::string ToLowerHex(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace engine
