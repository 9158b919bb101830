#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "engine/backend/sdl/RowBlend.h"

using engine::sdl::BlendRamp;
using engine::sdl::BlendRow;

namespace {

// One byte blended as SDL's software renderer blends it: colour * alpha / 255 + pixel * (255 -
// alpha) / 255, each product divided by 255 with the rounding of (x + 1 + x / 256) / 256.
uint32_t ByteShare(uint32_t byte, uint32_t weight) {
    uint32_t x = byte * weight;
    return (x + 1 + (x >> 8)) >> 8;
}

Uint32 Expected(Uint32 pixel, Uint32 colour, uint32_t alpha) {
    Uint32 result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= (ByteShare((colour >> shift) & 0xFF, alpha) + ByteShare((pixel >> shift) & 0xFF, 255 - alpha)) << shift;
    return result;
}

}  // namespace

// Every pixel byte against every colour byte at every alpha, in rows long enough for the widest
// steps and with what is left after them of every length, at every start within a group of pixels.
TEST(RowBlend, BlendsEveryByteOfEveryPixelAsSdlDoes) {
    std::vector<Uint32> pixels(64 + 7 + 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
        auto b = static_cast<Uint32>((4 * i) % 256);
        pixels[i] = b | (b + 1) % 256 << 8 | (b + 2) % 256 << 16 | (b + 3) % 256 << 24;
    }
    int wrong = 0;
    for (uint32_t alpha = 0; alpha <= 255; ++alpha)
        for (uint32_t c = 0; c < 256; c += 3) {
            Uint32 colour = c | (255 - c) << 8 | (c * 7 % 256) << 16 | 0xFFu << 24;
            int start = static_cast<int>(c % 4), n = 64 + static_cast<int>(alpha % 8);
            std::vector<Uint32> row = pixels;
            BlendRow(row.data() + start, n, colour, alpha);
            for (int i = 0; i < static_cast<int>(row.size()); ++i) {
                bool inside = i >= start && i < start + n;
                Uint32 want = inside ? Expected(pixels[i], colour, alpha) : pixels[i];
                if (row[i] != want && ++wrong <= 5)
                    ADD_FAILURE() << "alpha " << alpha << ", colour " << std::hex << colour << ", pixel " << i << ": "
                                  << row[i] << " instead of " << want;
            }
        }
    EXPECT_EQ(wrong, 0);
}

// Nothing past the row's end is written, by the translucent steps or by the opaque ones.
TEST(RowBlend, RowsShorterThanAGroupAndEmptyRows) {
    for (uint32_t alpha : {128u, 255u})
        for (int n = 0; n <= 17; ++n) {
            std::vector<Uint32> row(18, 0x10203040);
            BlendRow(row.data(), n, 0xFFFFFFFF, alpha);
            for (int i = 0; i < 18; ++i)
                EXPECT_EQ(row[i], i < n ? Expected(0x10203040, 0xFFFFFFFF, alpha) : 0x10203040) << n << " at " << alpha;
        }
}

// A fade keeps each level for a run of pixels: every pixel of every run takes the level of its own
// place on the ramp, also where the ramp starts or ends beyond 0..255 and where it is steep.
TEST(RowBlend, ARampGivesEachPixelTheLevelAtItsPlace) {
    constexpr int kLength = 300;
    constexpr Uint32 kBackground = 0xFF402010, kColour = 0xFF20E0F0;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int64_t> start(-40 << 16, 300 << 16), slope(-3 << 16, 3 << 16);
        for (int ramp = 0; ramp < 200; ++ramp) {
            int64_t alpha = start(random), step = ramp % 10 == 0 ? slope(random) * 50 : slope(random) / 8;
            if (ramp == 1) step = 0;
            std::vector<Uint32> row(kLength, kBackground);
            BlendRamp(row.data(), kLength, kColour, alpha, step);
            for (int i = 0; i < kLength; ++i) {
                auto level = static_cast<uint32_t>(std::clamp<int64_t>((alpha + i * step) >> 16, 0, 255));
                ASSERT_EQ(row[i], Expected(kBackground, kColour, level))
                    << "seed " << seed << ", alpha " << alpha << ", step " << step << ", pixel " << i;
            }
        }
    }
}
