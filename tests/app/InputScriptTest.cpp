/*
 * Pins down how a pointer script is read, which mistakes are reported and with what words, and
 * when its events reach the input. Most tests parse text from memory through Parse; those about
 * files go through LoadInputScript instead. The scheduling test hands parsed events to a runtime's
 * input and steps it frame by frame, which shows both the frame numbering and the flip of y.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "InputScript.h"
#include "UsageError.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using engine::PointerEvent;
using testing_support::TestRuntime;

namespace {

// The file name is only a label for error messages; nothing is opened.
std::vector<ScriptedPointer> Parse(const std::string& text) {
    std::istringstream in(text);
    return ParseInputScript(in, "taps.txt");
}

// Only UsageError is caught, so another exception fails the test by itself. Text that parses gives
// no message and so mismatches the expected one.
std::string ErrorOf(const std::string& text) {
    try {
        Parse(text);
    } catch (const UsageError& error) {
        return error.what();
    }
    return "";
}

}  // namespace

TEST(InputScript, ReadsEventsAndSkipsCommentsAndBlankLines) {
    // The script mixes a CRLF line end, indentation, a fraction and a negative coordinate, all of
    // which must be accepted. Pointer 2 goes up without ever going down, so the parser does not
    // check that events pair up.
    auto events = Parse("# a tap, then a drag\n"
                        "\n"
                        "3 down 0 10 20\r\n"
                        "   # indented comment\n"
                        "  4 move 0 15.5 -2\n"
                        "4 up 2 0 0\n");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].frame, 3);
    EXPECT_EQ(events[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(events[0].id, 0);
    EXPECT_EQ(events[0].windowPosition, glm::vec2(10, 20));
    EXPECT_EQ(events[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(events[1].windowPosition, glm::vec2(15.5f, -2));
    EXPECT_EQ(events[2].type, PointerEvent::Type::Up);
    EXPECT_EQ(events[2].id, 2);
}

TEST(InputScript, BadLinesNameFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Line numbers count comments and blank lines too: in the second case the short line is the
    // third of the text. The nan case matters because common number parsers accept that word as a
    // float.
    const std::vector<Case> cases{
        {"1 down 0 1 2\n1 tap 0 1 2\n", "taps.txt:2: event must be down, move or up, got 'tap'"},
        {"# c\n\n1 down 0 1\n", "taps.txt:3: expected 'FRAME down|move|up ID X Y', got '1 down 0 1'"},
        {"1 down 0 1 2 3\n", "taps.txt:1: expected 'FRAME down|move|up ID X Y', got '1 down 0 1 2 3'"},
        {"0 down 0 1 2\n", "taps.txt:1: frame must be a whole number of at least 1, got '0'"},
        {"1.5 down 0 1 2\n", "taps.txt:1: frame must be a whole number of at least 1, got '1.5'"},
        {"1 down -1 1 2\n", "taps.txt:1: pointer id must be a whole number from 0, got '-1'"},
        {"1 down 0 x 2\n", "taps.txt:1: X must be a number, got 'x'"},
        {"1 down 0 1 nan\n", "taps.txt:1: Y must be a number, got 'nan'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ErrorOf(c.text), c.message);
    }
}

TEST(InputScript, MissingFileIsAUsageError) {
    EXPECT_THROW(LoadInputScript("/no/such/script.txt"), UsageError);
}

TEST(InputScript, EventsArriveAtTheirFrameInYUpPixels) {
    TestRuntime t;
    auto script = Parse("2 down 0 10 0\n3 move 0 30 100\n3 up 0 40 960\n");
    // Script y runs down from the top and input y runs up, so with a height of 960 a y of 0
    // becomes 960 and a y of 960 becomes 0.
    ScheduleInputScript(script, t.runtime.input(), 960);
    // The first step is frame 1, and the earliest event is set for frame 2, so there is no touch
    // yet.
    t.Step();
    EXPECT_EQ(t.runtime.input().TouchCount(), 0);
    t.Step();
    EXPECT_TRUE(t.runtime.input().GetPointerDown(0));
    EXPECT_EQ(t.runtime.input().MousePosition(), glm::vec2(10, 960));
    // Both events of frame 3 arrive in this one step, in script order, so the position left is
    // that of the up event.
    t.Step();
    EXPECT_TRUE(t.runtime.input().GetPointerUp(0));
    EXPECT_EQ(t.runtime.input().MousePosition(), glm::vec2(40, 0));
}

TEST(InputScript, WhatIsNotAPlainTextFileIsAUsageErrorNamingIt) {
    testing_support::TempFolder folder;
    const std::string longLine = folder.File("long.txt");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the script is loaded.
    std::ofstream(longLine) << "1 down 0 1 2\n" << std::string(5000, '7') << "\n";
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {folder.path(), "--script: '" + folder.path() + "' is not a readable text file"},
        {"/dev/zero", "--script: '/dev/zero' is not a readable text file"},
        {longLine, longLine + ":2: a line longer than 1024 characters; not an input script"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            LoadInputScript(c.path);
            // Reached only if loading did not throw; the failure is recorded and the loop goes on
            // to the remaining cases.
            ADD_FAILURE() << "read";
        } catch (const UsageError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
    std::istringstream unended("1 down 0 1 2\n2 up 0 1 2");
    EXPECT_EQ(ParseInputScript(unended, "taps.txt").size(), 2u) << "the last line needs no line end";
}
