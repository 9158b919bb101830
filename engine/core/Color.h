/*
 * Colours as four floats, unpacked from hex or multiplied channel by channel for tinting; nothing
 * here clamps them.
 */
#pragma once
#include <cstdint>

namespace engine {

// Linear 0..1 channels.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // For 0x1B2233 red is 0x1B = 27, so 27 / 255 = 0.106. Bits above the low 24 are ignored.
    static constexpr Color Rgb(uint32_t hex, float alpha = 1.0f) {
        return {((hex >> 16) & 0xFF) / 255.0f, ((hex >> 8) & 0xFF) / 255.0f, (hex & 0xFF) / 255.0f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

namespace colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
