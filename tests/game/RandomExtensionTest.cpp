/*
 * Checks that a percent chance is decided by one integer draw from 0 to 99, and that certain
 * outcomes need no draw. A scripted source takes the place of the runtime's random source, answers
 * with the given draw and counts the requests.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "Scripts/Extensions/RandomExtension.h"
#include "support/TestRuntime.h"

using testing_support::TestRuntime;

namespace {

// Hands out scripted integer draws and remembers what was asked.
class ScriptedSource final : public engine::RandomSource {
public:
    // The runtime takes ownership of the source, so the count is kept outside, where the test can
    // still read it.
    explicit ScriptedSource(std::deque<int> draws, int* drawCount) : draws_(std::move(draws)), drawCount_(drawCount) {}
    int Range(int minInclusive, int maxExclusive) override {
        // A different range would shift the odds even if the scripted results still matched.
        EXPECT_EQ(minInclusive, 0);
        EXPECT_EQ(maxExclusive, 100);
        ++*drawCount_;
        // An empty script answers 0.
        int draw = draws_.empty() ? 0 : draws_.front();
        if (!draws_.empty()) draws_.pop_front();
        return draw;
    }
    float Range(float, float) override {
        ADD_FAILURE() << "TryRandom draws integers only";
        return 0;
    }

private:
    std::deque<int> draws_;
    int* drawCount_;
};

}  // namespace

TEST(TryRandom, ChancesOutsideOneToNinetyNineDrawNothing) {
    struct Case {
        int chance;
        bool result;
    };
    // At 0 or below the answer is no, at 100 or above it is yes.
    const Case cases[] = {{0, false}, {-5, false}, {100, true}, {250, true}};
    for (const Case& c : cases) {
        TestRuntime t;
        int draws = 0;
        t.runtime.random().SetSource(std::make_unique<ScriptedSource>(std::deque<int>{}, &draws));
        EXPECT_EQ(RandomExtension::TryRandom(c.chance), c.result) << c.chance;
        EXPECT_EQ(draws, 0) << c.chance;
    }
}

TEST(TryRandom, SucceedsWhenTheDrawIsBelowTheChance) {
    struct Case {
        int chance;
        int draw;
        bool result;
    };
    // The comparison is strict: chance 1 succeeds on draw 0 alone, chance 50 on 0 to 49, and
    // chance 99 fails on 99 alone.
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {1, 99, false}, {50, 49, true},
                          {50, 50, false}, {99, 98, true}, {99, 99, false}};
    for (const Case& c : cases) {
        TestRuntime t;
        int draws = 0;
        t.runtime.random().SetSource(std::make_unique<ScriptedSource>(std::deque<int>{c.draw}, &draws));
        EXPECT_EQ(RandomExtension::TryRandom(c.chance), c.result) << c.chance << " with draw " << c.draw;
        EXPECT_EQ(draws, 1);
    }
}
