/*
 * Runs a table of amounts, from zero to both ends of the 64-bit range, through the money formatter
 * and compares the text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Scripts/Common/Helper.h"

TEST(MoneyText, ShortensWithWholeUnitsFromTenThousandUp) {
    struct Case {
        int64_t money;
        const char* text;
    };
    // The suffix cuts and does not round: 15'999 gives 15K and 1'999'999'999 gives 1B. Negative
    // amounts keep all their digits.
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1000"},
        {9'999, "9999"},
        {10'000, "10K"},
        {15'999, "15K"},
        {999'999, "999K"},
        {1'000'000, "1M"},
        {2'500'000, "2M"},
        {999'999'999, "999M"},
        {1'000'000'000, "1B"},
        {1'999'999'999, "1B"},
        {12'345'678'901, "12B"},
        {std::numeric_limits<int64_t>::max(), "9223372036B"},
        {-1, "-1"},
        {-25'000, "-25000"},
        {-2'000'000'000, "-2000000000"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
    };
    for (const Case& c : cases) EXPECT_EQ(Helper::ConvertMoneyToString(c.money), c.text) << c.money;
}
