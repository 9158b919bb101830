/*
 * Pins down how Helper reads a value out of JSON text by searching for the key as a pattern
 * instead of parsing the document. The untyped GetValue returns the raw text or nothing, and the
 * typed form turns that text into a number, bool or string. A missing key quietly gives the type's
 * default, while text that is present but does not fit the type throws FormatError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Common/FormatError.h"
#include "Scripts/Common/Helper.h"

TEST(JsonValueScrape, FindsTheTextAfterTheKey) {
    struct Case {
        const char* json;
        const char* key;
        // An empty string and nullopt mean different things: the key was found with nothing behind
        // it, or it was not found at all.
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {R"({"count":12,"name":"x"})", "count", "12"},
        {R"({"name":"Hero","count":12})", "name", "Hero"},
        {R"({"name":  "Hero" , "b":1})", "name", "Hero"},
        {R"({"count": 12 })", "count", "12"},
        {"{\"count\":12\n,\"b\":1}", "count", "12"},
        {"{\"count\":12\r\n}", "count", "12"},
        {R"({"count":12)", "count", "12"},                       // unquoted at the end: the rest, trimmed
        {"{\"tail\":  last words  ", "tail", "last words"},
        {R"({"empty":"","b":1})", "empty", R"("")"},              // empty quotes come back as they are
        {R"({"open":"no closing quote)", "open", R"("no closing quote)"},
        {R"({"s":"a\"b"})", "s", "a\\"},                          // escapes are not handled
        {R"({"outer":{"inner":7}})", "inner", "7"},               // nested objects are searched too
        {R"({"list":[{"k":3},{"k":4}]})", "k", "3"},              // the first occurrence wins
        {R"({"k":1,"k":2})", "k", "1"},
        {R"({"k": })", "k", ""},
        {R"({"other":1})", "count", std::nullopt},
        {R"({"count" : 12})", "count", std::nullopt},             // the pattern has no space before the colon
        {"", "count", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::GetValue(c.json, c.key), c.value) << c.json << " / " << c.key;
}

TEST(JsonValueScrape, ParsesTypedValues) {
    // Quoted values are read like bare ones, as "+7" and "True" show, and the case of a bool does
    // not matter. The value of "big" is beyond the range of 32 bits.
    const char* json = R"({"i":-42,"big":9000000000,"plus":"+7","t":"True","f":false,"up":"TRUE","d":1.5,"e":-2.5e3,"s":"word"})";
    EXPECT_EQ(Helper::GetValue<int32_t>(json, "i"), -42);
    EXPECT_EQ(Helper::GetValue<int64_t>(json, "big"), 9'000'000'000);
    EXPECT_EQ(Helper::GetValue<int32_t>(json, "plus"), 7);
    EXPECT_TRUE(Helper::GetValue<bool>(json, "t"));
    EXPECT_FALSE(Helper::GetValue<bool>(json, "f"));
    EXPECT_TRUE(Helper::GetValue<bool>(json, "up"));
    EXPECT_DOUBLE_EQ(Helper::GetValue<double>(json, "d"), 1.5);
    EXPECT_DOUBLE_EQ(Helper::GetValue<double>(json, "e"), -2500.0);
    EXPECT_EQ(Helper::GetValue<std::string>(json, "s"), "word");
}

// The default cannot be told from a stored 0, false or empty text. A caller who needs to know has
// to use the untyped form.
TEST(JsonValueScrape, MissingKeyGivesTheTypesDefault) {
    const char* json = R"({"x":1})";
    EXPECT_EQ(Helper::GetValue<int32_t>(json, "missing"), 0);
    EXPECT_EQ(Helper::GetValue<int64_t>(json, "missing"), 0);
    EXPECT_FALSE(Helper::GetValue<bool>(json, "missing"));
    EXPECT_EQ(Helper::GetValue<double>(json, "missing"), 0.0);
    EXPECT_EQ(Helper::GetValue<std::string>(json, "missing"), "");
    EXPECT_EQ(Helper::GetValue<float>(json, "x"), 0.0f);  // not a supported type
}

// The whole text has to fit, so "12abc" is refused and not read as 12, and 1.5 is not cut to 1.
// 3000000000 is above the int32_t limit of 2147483647 and throws instead of wrapping round. At
// most one sign is accepted, which rules out "+-1".
TEST(JsonValueScrape, TextThatDoesNotParseIsAFormatError) {
    const char* json = R"({"word":"abc","frac":1.5,"huge":3000000000,"yes":"yes","empty":"","signs":"+-1","lead":"12abc"})";
    EXPECT_THROW(Helper::GetValue<int32_t>(json, "word"), FormatError);
    EXPECT_THROW(Helper::GetValue<int32_t>(json, "frac"), FormatError);
    EXPECT_THROW(Helper::GetValue<int32_t>(json, "huge"), FormatError);
    EXPECT_THROW(Helper::GetValue<int64_t>(json, "lead"), FormatError);
    EXPECT_THROW(Helper::GetValue<int64_t>(json, "signs"), FormatError);
    EXPECT_THROW(Helper::GetValue<bool>(json, "yes"), FormatError);
    EXPECT_THROW(Helper::GetValue<double>(json, "word"), FormatError);
    EXPECT_THROW(Helper::GetValue<double>(json, "empty"), FormatError);  // the two quote characters
}
