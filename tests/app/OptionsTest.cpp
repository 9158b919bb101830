/*
 * Checks how the program's command line is read: the values without arguments, each option with a
 * value, the exact message for each kind of mistake, and the usage text. All of it goes through
 * ParseOptions with plain argument lists that leave out the program's name. Mistakes come back as
 * UsageError, which ErrorOf turns into text for comparison.
 */
#include <gtest/gtest.h>

#include "Options.h"
#include "UsageError.h"

namespace {

// Gives back the message of the UsageError. Arguments that are accepted give no message, so a
// mistake that goes unnoticed fails the comparison.
std::string ErrorOf(const std::vector<std::string>& args) {
    try {
        ParseOptions(args);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(Options, DefaultsWithNoArguments) {
    Options o = ParseOptions({});
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.help);
    // Frames, time step and seed have no default here: they read as false until given, so a caller
    // can tell that they were left out.
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.dt);
    EXPECT_FALSE(o.seed);
    EXPECT_EQ(o.size, glm::ivec2(540, 960));
    EXPECT_TRUE(o.dataDir.empty());
    EXPECT_TRUE(o.assetsDir.empty());
    EXPECT_TRUE(o.screenshot.empty());
    EXPECT_TRUE(o.script.empty());
}

TEST(Options, EveryOptionIsRead) {
    // The seed is the largest unsigned 64-bit number, which would not survive a signed or a
    // floating-point type on the way. The step of 0.25 is exact in binary, so it can be compared
    // for equality.
    Options o = ParseOptions({"--headless", "--frames", "120", "--dt", "0.25", "--data-dir", "/tmp/d", "--assets",
                              "/tmp/a", "--size", "1280x720", "--seed", "18446744073709551615", "--screenshot",
                              "out.png", "--script", "in.txt", "--help"});
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dt, 0.25f);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.assetsDir, "/tmp/a");
    EXPECT_EQ(o.size, glm::ivec2(1280, 720));
    EXPECT_EQ(o.seed, UINT64_MAX);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.script, "in.txt");
}

TEST(Options, MistakesNameTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // A word such as --headless after --frames is not taken as its value, so the value counts as
    // missing. A negative number is: -3 and -1 get the message about the range instead. Trailing
    // characters, as in 12x or 540x960x2, make the whole value wrong rather than being cut off.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--frames"}, "--frames: missing value"},
        {{"--frames", "--headless"}, "--frames: missing value"},
        {{"--screenshot", ""}, "--screenshot: missing value"},
        {{"--frames", "0"}, "--frames: expected a whole number of at least 1, got '0'"},
        {{"--frames", "12x"}, "--frames: expected a whole number of at least 1, got '12x'"},
        {{"--frames", "-3"}, "--frames: expected a whole number of at least 1, got '-3'"},
        {{"--dt", "0"}, "--dt: expected a positive number of seconds, got '0'"},
        {{"--dt", "inf"}, "--dt: expected a positive number of seconds, got 'inf'"},
        {{"--dt", "abc"}, "--dt: expected a positive number of seconds, got 'abc'"},
        {{"--size", "540"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '540'"},
        {{"--size", "0x960"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '0x960'"},
        {{"--size", "540x"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '540x'"},
        {{"--size", "540x960x2"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '540x960x2'"},
        {{"--size", "99999x10"}, "--size: expected WIDTHxHEIGHT in pixels such as 540x960, got '99999x10'"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0, got '-1'"},
    };
    for (const Case& c : cases) {
        // Prints the argument list with a failure, since the cases share one comparison.
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(ErrorOf(c.args), c.message);
    }
}

TEST(Options, UsageListsEveryOption) {
    // The list is written out by hand, so a new option has to be added here for its usage text to
    // be checked.
    for (const char* option : {"--headless", "--frames", "--dt", "--data-dir", "--assets", "--size", "--seed",
                               "--screenshot", "--script", "--help"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}
