/*
 * Looks clips up by name in a small container and checks that the match is exact, that the first
 * of two equal names wins, and that a miss logs a warning.
 */
#include <gtest/gtest.h>

#include "Scripts/Common/AudioContainerSO.h"
#include "support/TestClips.h"
#include "support/TestRuntime.h"

using testing_support::SilentClip;

TEST(AudioContainerSO, FindsTheFirstClipWithExactlyThatName) {
    auto first = SilentClip("Coin", 0.1);
    AudioContainerSO container;
    // The null entry must be skipped without a crash or a warning. The two "Coin" clips are
    // separate objects, so comparing pointers tells which was returned.
    container.clips = {nullptr, SilentClip("coin", 0.1), first, SilentClip("Coin", 0.2)};
    testing_support::LogCapture log;

    EXPECT_EQ(container.GetClip("Coin"), first);
    EXPECT_EQ(container.GetClip("coin"), container.clips[1]);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AudioContainerSO, AMissingNameWarnsAndGivesNothing) {
    AudioContainerSO container;
    container.clips = {SilentClip("BGM", 0.1)};
    testing_support::LogCapture log;

    // Letter case and a trailing space both make a name different.
    for (const char* name : {"bgm", "BGM ", "Impact_1", ""}) EXPECT_EQ(container.GetClip(name), nullptr) << name;
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].text, "Clip not found: bgm");
    EXPECT_EQ(log.lines[1].text, "Clip not found: BGM ");
    EXPECT_EQ(log.lines[2].text, "Clip not found: Impact_1");
    EXPECT_EQ(log.lines[3].text, "Clip not found: ");
    for (const auto& line : log.lines) EXPECT_EQ(line.level, engine::LogLevel::Warning);
}
