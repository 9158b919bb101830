#pragma once
// The shared random generator. Integer ranges exclude their upper bound; float ranges include both.
// Tests replace the source to script exact draws.
#include <cstdint>
#include <memory>
#include <random>

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

class Mt19937Source final : public RandomSource {
public:
    explicit Mt19937Source(uint64_t seed) : engine_(seed) {}
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

private:
    std::mt19937_64 engine_;
};

class Random {
public:
    explicit Random(uint64_t seed = 12345);
    void Seed(uint64_t seed);
    void SetSource(std::unique_ptr<RandomSource> source);

    // Returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::unique_ptr<RandomSource> source_;
};

}  // namespace engine
