/*
 * Tests the conversions between epoch milliseconds, ticks and calendar dates, and the week and
 * month boundaries derived from them, with expected values worked out by <chrono>. A tick is 100
 * ns counted from 1 January of the year 1, so 10,000 of them make a millisecond. The tests go from
 * the fixed points and both ends of the range, over samples across all of it, to rounding,
 * boundaries and rejected values. Input outside the years 1 to 9999 must throw instead of wrapping
 * round.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "Scripts/Common/TimeHelper.h"

using namespace std::chrono;

namespace {

// Epoch milliseconds of a UTC calendar moment, worked out by <chrono> on its own.
int64_t Ms(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    // Joins year, month and day into a day count in UTC, to which the time of day is then added.
    sys_days day = year(y) / month(mo) / d;
    return (day.time_since_epoch() + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms)) / milliseconds(1);
}

// The extremes of the type, far outside the calendar range, where unchecked arithmetic would
// overflow.
constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();
constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();

}  // namespace

TEST(TimeHelper, EpochAndRangeLimits) {
    EXPECT_EQ(TimeHelper::TimestampToWeekDays(0), Thursday);
    // The encoding counts from Sunday as 0, so Thursday is 4.
    EXPECT_EQ(TimeHelper::TimestampToWeekDays(0).c_encoding(), 4u);
    // The epoch is a Thursday, so its Monday lies three days earlier: -3 * 86,400,000 ms.
    EXPECT_EQ(TimeHelper::StartOfWeek(0, Monday), -259'200'000);
    EXPECT_EQ(TimeHelper::TimestampToTicks(0), 621'355'968'000'000'000);
    EXPECT_EQ(TimeHelper::MinTimestamp, Ms(1, 1, 1));
    EXPECT_EQ(TimeHelper::MaxTimestamp, Ms(9999, 12, 31, 23, 59, 59, 999));

    DateTime first = TimeHelper::TimestampToDateTime(TimeHelper::MinTimestamp);
    EXPECT_EQ(first.Ticks(), 0);
    EXPECT_EQ(first.DayOfWeek(), Monday);
    DateTime last = TimeHelper::TicksToDateTime(DateTime::MaxTicks);
    EXPECT_EQ(last.Year(), 9999);
    EXPECT_EQ(last.Month(), 12);
    EXPECT_EQ(last.Day(), 31);
    EXPECT_EQ(last.DayOfWeek(), Friday);
}

// Checks hand-picked moments and about a thousand evenly spread ones against <chrono>. The picked
// ones sit where errors are likely: both ends, each side of the epoch, a leap day, and 1 March
// 2100, a year divisible by 4 that has no leap day.
TEST(TimeHelper, TicksRoundTripAndCalendarReadingsOverTheWholeRange) {
    std::vector<int64_t> moments = {TimeHelper::MinTimestamp, TimeHelper::MinTimestamp + 1, -86'400'001, -1, 0, 1,
                                    Ms(2000, 2, 29, 12), Ms(2100, 3, 1), TimeHelper::MaxTimestamp - 1,
                                    TimeHelper::MaxTimestamp};
    const int64_t step = (TimeHelper::MaxTimestamp - TimeHelper::MinTimestamp) / 997;
    // The offset and the uneven step keep the samples from all falling on the same time of day.
    for (int64_t t = TimeHelper::MinTimestamp + 12'345; t < TimeHelper::MaxTimestamp; t += step) moments.push_back(t);

    for (int64_t t : moments) {
        SCOPED_TRACE(t);
        EXPECT_EQ(TimeHelper::TicksToTimestamp(TimeHelper::TimestampToTicks(t)), t);
        DateTime dt = TimeHelper::TimestampToDateTime(t);
        // floor goes down before 1970 as well: -1 ms belongs to 31 December 1969, where a cast
        // toward zero would give 1 January 1970.
        sys_days day = floor<days>(sys_time<milliseconds>(milliseconds(t)));
        year_month_day expected(day);
        EXPECT_EQ(dt.Year(), static_cast<int>(expected.year()));
        EXPECT_EQ(dt.Month(), static_cast<int>(static_cast<unsigned>(expected.month())));
        EXPECT_EQ(dt.Day(), static_cast<int>(static_cast<unsigned>(expected.day())));
        EXPECT_EQ(dt.DayOfWeek(), weekday(day));
        EXPECT_EQ(dt.Date().Ticks(), TimeHelper::TimestampToTicks(day.time_since_epoch() / milliseconds(1)));
    }
}

// Less than a whole millisecond on either side of the epoch gives 0, and 10,001 ticks before it
// give -1, not -2. The largest tick count is accepted here although it lies beyond the calendar.
TEST(TimeHelper, TicksToTimestampTruncatesTowardZero) {
    const int64_t epoch = TimeHelper::EpochTicks;
    EXPECT_EQ(TimeHelper::TicksToTimestamp(epoch + 9'999), 0);
    EXPECT_EQ(TimeHelper::TicksToTimestamp(epoch - 9'999), 0);
    EXPECT_EQ(TimeHelper::TicksToTimestamp(epoch - 10'001), -1);
    EXPECT_EQ(TimeHelper::TicksToTimestamp(kInt64Max), (kInt64Max - epoch) / 10'000);
}

TEST(TimeHelper, Durations) {
    EXPECT_EQ(TimeHelper::TicksToTimeSpan(-5).Ticks(), -5);
    EXPECT_EQ(TimeHelper::MillisecondsToTimeSpan(3).Ticks(), 30'000);
    EXPECT_EQ(TimeHelper::MillisecondsToTimeSpan(-86'400'000).Ticks(), -864'000'000'000);
    // The smallest number of milliseconds whose ticks, at 10,000 each, no longer fit into 64 bits.
    EXPECT_THROW(TimeHelper::MillisecondsToTimeSpan(kInt64Max / 10'000 + 1), std::out_of_range);
    EXPECT_THROW(TimeHelper::MillisecondsToTimeSpan(kInt64Min), std::out_of_range);
}

// Goes back to the latest given weekday, by 0 to 6 days: from Wednesday the 13th two days to
// Monday the 11th, none to Wednesday, six to Thursday the 7th. The hour stays, so the result is
// not midnight.
TEST(TimeHelper, StartOfWeekKeepsTheTimeOfDay) {
    struct Case {
        int64_t dt;
        weekday startOfWeek;
        int64_t expected;
    };
    const int64_t wednesday = Ms(2024, 3, 13, 15);
    const Case cases[] = {
        {wednesday, Monday, Ms(2024, 3, 11, 15)},
        {wednesday, Wednesday, wednesday},
        {wednesday, Sunday, Ms(2024, 3, 10, 15)},
        {wednesday, Thursday, Ms(2024, 3, 7, 15)},
        {Ms(2024, 3, 17, 23, 59, 59, 999), Monday, Ms(2024, 3, 11, 23, 59, 59, 999)},
        {Ms(1969, 12, 28, 23), Monday, Ms(1969, 12, 22, 23)},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeHelper::StartOfWeek(c.dt, c.startOfWeek), c.expected) << c.dt;
    // 9 is no weekday; <chrono> lets such a value be built, so the function has to refuse it.
    EXPECT_THROW(TimeHelper::StartOfWeek(wednesday, weekday(9)), std::out_of_range);
}

// The day is replaced and the time of day cleared, unlike StartOfWeek. A day the month lacks
// throws instead of running into the next month.
TEST(TimeHelper, StartOfMonthIsMidnightOfTheGivenDay) {
    EXPECT_EQ(TimeHelper::StartOfMonth(Ms(2024, 3, 13, 15), 1), Ms(2024, 3, 1));
    EXPECT_EQ(TimeHelper::StartOfMonth(Ms(2024, 3, 13, 15), 31), Ms(2024, 3, 31));
    EXPECT_EQ(TimeHelper::StartOfMonth(Ms(2024, 2, 1), 29), Ms(2024, 2, 29));
    EXPECT_EQ(TimeHelper::StartOfMonth(Ms(1969, 7, 20, 20, 17), 1), Ms(1969, 7, 1));
    // April has 30 days, so 31 fails here though it passes for March. 257 would turn into 1 if it
    // were cut to eight bits before the check.
    for (int day : {0, -1, 31, 32, 257}) EXPECT_THROW(TimeHelper::StartOfMonth(Ms(2024, 4, 30, 10), day), std::out_of_range) << day;
    EXPECT_THROW(TimeHelper::StartOfMonth(Ms(2023, 2, 10), 29), std::out_of_range);
}

// February shows the leap rule: 29 days in 2024, 28 in 2023, and 28 in 1900, which is divisible by
// 100 but not by 400. December 9999 must work although no following month exists in the range.
TEST(TimeHelper, EndOfMonthIsTheLastMillisecondOfTheMonth) {
    struct Case {
        int64_t timestamp;
        int64_t expected;
    };
    const Case cases[] = {
        {Ms(2024, 2, 1), Ms(2024, 2, 29, 23, 59, 59, 999)},
        {Ms(2024, 2, 15, 12, 30), Ms(2024, 2, 29, 23, 59, 59, 999)},
        {Ms(2024, 2, 29, 23, 59, 59, 999), Ms(2024, 2, 29, 23, 59, 59, 999)},
        {Ms(2023, 2, 1), Ms(2023, 2, 28, 23, 59, 59, 999)},
        {Ms(2023, 2, 28, 23, 59, 59, 999), Ms(2023, 2, 28, 23, 59, 59, 999)},
        {Ms(1900, 2, 10), Ms(1900, 2, 28, 23, 59, 59, 999)},
        {Ms(2024, 4, 30, 10), Ms(2024, 4, 30, 23, 59, 59, 999)},
        {Ms(9999, 12, 1), TimeHelper::MaxTimestamp},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeHelper::EndOfMonth(c.timestamp), c.expected) << c.timestamp;
}

TEST(TimeHelper, ValuesOutsideTheCalendarRangeAreRejected) {
    // One step past each end tests the bounds themselves; the type's extremes test that the check
    // comes before any arithmetic that could overflow.
    for (int64_t t : {TimeHelper::MinTimestamp - 1, TimeHelper::MaxTimestamp + 1, kInt64Min, kInt64Max}) {
        SCOPED_TRACE(t);
        EXPECT_THROW(TimeHelper::TimestampToTicks(t), std::out_of_range);
        EXPECT_THROW(TimeHelper::TimestampToDateTime(t), std::out_of_range);
        EXPECT_THROW(TimeHelper::TimestampToWeekDays(t), std::out_of_range);
        EXPECT_THROW(TimeHelper::EndOfMonth(t), std::out_of_range);
    }
    for (int64_t ticks : {int64_t{-1}, DateTime::MaxTicks + 1, kInt64Min, kInt64Max})
        EXPECT_THROW(TimeHelper::TicksToDateTime(ticks), std::out_of_range) << ticks;
    // Taking the epoch's ticks from the smallest value would overflow, so it is refused, while the
    // largest value passes above.
    EXPECT_THROW(TimeHelper::TicksToTimestamp(kInt64Min), std::out_of_range);
    EXPECT_THROW(DateTime::FromDate(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime::FromDate(0, 12, 31), std::out_of_range);
}
