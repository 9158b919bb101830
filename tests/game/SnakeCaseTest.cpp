/*
 * Converts each input of a table to snake case and compares the result, naming the input of a
 * failing row.
 */
#include <gtest/gtest.h>

#include "Scripts/Common/Helper.h"

TEST(SnakeCase, SplitsWordsAndAcronyms) {
    struct Case {
        const char* input;
        const char* output;
    };
    // A run of capitals stays one word, except that its last capital joins a following lowercase
    // letter: ABCd gives ab_cd.
    const Case cases[] = {
        {"", ""},
        {"PlayerName", "player_name"},
        {"XMLParser", "xml_parser"},
        {"loadJSONFile", "load_json_file"},
        {"Level2Boss", "level2_boss"},
        {"already_snake", "already_snake"},
        {"ABC", "abc"},
        {"ABCd", "ab_cd"},
        {"aB", "a_b"},
        {"A", "a"},
        {"getHTTPResponseCode", "get_http_response_code"},
        {"Hero 2Name", "hero 2_name"},
        {"Ünit", "Ünit"},  // only ASCII letters change
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::ToSnakeCase(c.input), c.output) << c.input;
}
