/*
 * Draws numbers through a replaceable source; Random answers empty ranges itself and passes the
 * rest on.
 */
#include "engine/core/Random.h"

namespace engine {

int Mt19937Source::Range(int minInclusive, int maxExclusive) {
    // The standard distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or
    // 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float Mt19937Source::Range(float minInclusive, float maxInclusive) {
    float unit = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random::Random(uint64_t seed) { Seed(seed); }
void Random::Seed(uint64_t seed) { source_ = std::make_unique<Mt19937Source>(seed); }
void Random::SetSource(std::unique_ptr<RandomSource> source) { source_ = std::move(source); }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the source's sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    return source_->Range(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return source_->Range(minInclusive, maxInclusive);
}

}  // namespace engine
