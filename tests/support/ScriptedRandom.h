#pragma once
// A random source that hands out scripted integer draws, for tests that need exact rolls. Every
// integer draw is recorded with its range; an unscripted draw returns the range's lower bound.
#include <deque>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace testing_support {

class ScriptedRandom final : public engine::RandomSource {
public:
    struct Draw {
        int minInclusive;
        int maxExclusive;
    };
    // Installs a source on `random` and returns it; the generator owns it.
    static ScriptedRandom& Install(engine::Random& random, std::deque<int> draws = {}) {
        auto source = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom& installed = *source;
        random.SetSource(std::move(source));
        return installed;
    }

    explicit ScriptedRandom(std::deque<int> draws) : draws_(std::move(draws)) {}
    void Push(int draw) { draws_.push_back(draw); }

    int Range(int minInclusive, int maxExclusive) override {
        made.push_back({minInclusive, maxExclusive});
        if (draws_.empty()) return minInclusive;
        int draw = draws_.front();
        draws_.pop_front();
        return draw;
    }
    float Range(float minInclusive, float) override {
        ADD_FAILURE() << "unexpected float draw";
        return minInclusive;
    }

    std::vector<Draw> made;

private:
    std::deque<int> draws_;
};

}  // namespace testing_support
