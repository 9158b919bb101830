#include "engine/backend/sdl/RowBlend.h"

#include <algorithm>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine::sdl {
namespace {

uint32_t LevelOf(int64_t alpha) { return static_cast<uint32_t>(std::clamp<int64_t>(alpha >> 16, 0, 255)); }

#if defined(__SSE2__)
// Eight pixels at a time where the processor has AVX2, as the four-pixel step below does; returns
// how many pixels it blended.
__attribute__((target("avx2"))) int BlendEights(Uint32* row, int n, Uint32 colour, uint32_t alpha) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(255 - alpha));
    const __m256i one = _mm256_set1_epi16(1), by257 = _mm256_set1_epi16(257);
    const __m256i weighted =
        _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(row_blend::Scale(colour, alpha))), zero);
    auto blend = [&](__m256i lanes) __attribute__((target("avx2"))) {
        return _mm256_add_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(lanes, keep), one), by257),
                                weighted);
    };
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* at = reinterpret_cast<__m256i*>(row + i);
        __m256i pixels = _mm256_loadu_si256(at);
        _mm256_storeu_si256(at, _mm256_packus_epi16(blend(_mm256_unpacklo_epi8(pixels, zero)),
                                                    blend(_mm256_unpackhi_epi8(pixels, zero))));
    }
    return i;
}

// The colour itself, eight pixels at a time; what is left of the row, often all of a short one, in
// one masked write.
__attribute__((target("avx2"))) void FillEights(Uint32* row, int n, Uint32 colour) {
    const __m256i pixels = _mm256_set1_epi32(static_cast<int>(colour));
    int i = 0;
    for (; i + 8 <= n; i += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + i), pixels);
    if (i == n) return;
    __m256i left = _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(row + i), left, pixels);
}

bool HasAvx2() {
    __builtin_cpu_init();  // it may not have run yet while statics are made
    return __builtin_cpu_supports("avx2");
}
const bool kHasAvx2 = HasAvx2();
#endif

}  // namespace

void BlendRow(Uint32* row, int n, Uint32 colour, uint32_t alpha) {
    if (alpha == 0 || n <= 0) return;
    if (alpha >= 255) {
#if defined(__SSE2__)
        if (kHasAvx2) return FillEights(row, n, colour);
#endif
        std::fill_n(row, n, colour);
        return;
    }
    int i = 0;
#if defined(__SSE2__)
    // Four pixels as two sets of eight 16-bit lanes: the pixel's products with 255 - alpha divided
    // by 255 as ((x + 1) * 257) >> 16, which rounds as DivideLanesBy255 does for every product of
    // two bytes, plus the colour's share, the same for every pixel.
    if (kHasAvx2 && n >= 8) i = BlendEights(row, n, colour, alpha);
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(255 - alpha));
    const __m128i one = _mm_set1_epi16(1), by257 = _mm_set1_epi16(257);
    const __m128i weighted = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(row_blend::Scale(colour, alpha))), zero);
    auto blend = [&](__m128i lanes) {
        return _mm_add_epi16(_mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(lanes, keep), one), by257), weighted);
    };
    for (; i + 4 <= n; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(row + i);
        __m128i pixels = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(blend(_mm_unpacklo_epi8(pixels, zero)),
                                              blend(_mm_unpackhi_epi8(pixels, zero))));
    }
#endif
    for (; i < n; ++i) row[i] = BlendPixel(row[i], colour, alpha);
}

// In runs of one level: a fade across a wide shape keeps each level for many pixels, often for the
// whole row.
void BlendRamp(Uint32* row, int n, Uint32 colour, int64_t alpha, int64_t step) {
    for (int i = 0; i < n;) {
        uint32_t level = LevelOf(alpha);
        int64_t run = n - i;
        if (LevelOf(alpha + (run - 1) * step) != level) {
            if (step > 0) run = ((int64_t{level + 1} << 16) - alpha + step - 1) / step;
            if (step < 0) run = (alpha - (int64_t{level} << 16)) / -step + 1;
        }
        BlendRow(row + i, static_cast<int>(run), colour, level);
        i += static_cast<int>(run);
        alpha += run * step;
    }
}

}  // namespace engine::sdl
