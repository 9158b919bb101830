/*
 * Feeds a small JSON text through the reader and compares each error message word for word, so the
 * file, path, field and offending value are all part of the contract.
 */
#include <gtest/gtest.h>

#include "Scripts/Common/Data/DataReader.h"

namespace {
std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const DataError& e) {
        return e.what();
    }
    // Reached only when the read threw nothing; an exception other than DataError leaves this
    // helper and fails the test.
    return "";
}
}  // namespace

TEST(DataReader, ReadsFieldsAndNamesEveryFailure) {
    auto json = nlohmann::json::parse(R"({"levelInfos":[{"sizeX":5},{"sizeX":"ten","dir":7,"ids":[1,"x"]}]})");
    DataReader root(json, "levels.json", "");
    auto levels = root.Array("levelInfos");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].Int("sizeX"), 5);
    EXPECT_EQ(levels[0].Int("sizeY", 3), 3);

    struct Case {
        std::function<void()> read;
        std::string message;
    };
    // The last message pins two details: the value is printed with sorted keys, so "dir" comes
    // before "sizeX", and it is cut to 37 characters plus three dots.
    const Case cases[] = {
        {[&] { levels[1].Int("sizeX"); }, R"(levels.json: levelInfos[1]: field "sizeX": expected an integer, got "ten")"},
        {[&] { levels[0].Int("sizeY"); }, R"(levels.json: levelInfos[0]: field "sizeY": missing)"},
        {[&] { levels[1].IntInRange("dir", 0, 3); }, R"(levels.json: levelInfos[1]: field "dir": expected 0 to 3, got 7)"},
        {[&] { levels[1].IntArray("ids"); }, R"(levels.json: levelInfos[1].ids[1]: expected an integer, got "x")"},
        {[&] { root.Object("levelInfos"); }, R"(levels.json: top level: field "levelInfos": expected an object, got [{"sizeX":5},{"dir":7,"ids":[1,"x"],"...)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.read), c.message);
}

TEST(DataReader, MissingOrBrokenFileNamesIt) {
    EXPECT_EQ(ErrorOf([] { DataReader::ParseFile("/nonexistent", "heroes.json"); }),
              "heroes.json: cannot read the file in /nonexistent");
}
