/*
 * Tests whether a stored login time lies in an earlier day, week, month or year than the present,
 * with the present set by an injected clock. Each table gives both moments as UTC epoch
 * milliseconds; the loop sets the clock and compares the answer for the login time. The last two
 * tests read the clock itself, once injected and once from the device. The clock is shared by the
 * whole process, so the fixture puts the device clock back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "Scripts/Common/TimeHelper.h"

using namespace std::chrono;

namespace {

// Epoch milliseconds of a UTC calendar moment, reckoned by <chrono> so that the expected values do
// not depend on the code under test. Moments before 1970 come out negative.
int64_t Ms(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    sys_days day = year(y) / month(mo) / d;
    return (day.time_since_epoch() + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms)) / milliseconds(1);
}

class NewPeriod : public ::testing::Test {
protected:
    // Passing nullptr restores the device clock; otherwise a fixed time would leak into later
    // tests.
    void TearDown() override { TimeHelper::SetUtcClock(nullptr); }
    void SetNow(int64_t now) {
        // Captures the number by copy, since the clock is called after SetNow has returned.
        TimeHelper::SetUtcClock([now] { return now; });
    }
};

struct Case {
    const char* name;
    int64_t now;
    int64_t timeLogin;
    bool expected;
};

}  // namespace

// The calendar date counts, not the hours passed: 90 minutes across midnight are a new day, while
// almost 24 hours within one date are not. The case a year later has the same day and month, so
// the year must count too.
TEST_F(NewPeriod, IsNewDay) {
    const Case cases[] = {
        {"just after midnight", Ms(2024, 3, 11, 0, 30), Ms(2024, 3, 10, 23), true},
        {"same day", Ms(2024, 3, 11, 23, 59, 59, 999), Ms(2024, 3, 11), false},
        {"login later than now", Ms(2024, 3, 10), Ms(2024, 3, 11), false},
        {"a year later, earlier in the day", Ms(2025, 3, 10, 1), Ms(2024, 3, 10, 22), true},
        {"before 1970", Ms(1969, 12, 31, 0, 0, 0, 1), Ms(1969, 12, 30, 23, 59, 59, 999), true},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(TimeHelper::IsNewDay(c.timeLogin), c.expected) << c.name;
    }
}

// 11 March 2024 is a Monday. 29 December 1969 is one as well, so 1 January 1970, a Thursday,
// belongs to the same week despite the new year.
TEST_F(NewPeriod, IsNewWeekCountsMondayToSundayWeeks) {
    const Case cases[] = {
        {"Monday to Sunday of the same week", Ms(2024, 3, 17, 23, 59, 59, 999), Ms(2024, 3, 11), false},
        {"Sunday, then the following Monday", Ms(2024, 3, 11, 0, 30), Ms(2024, 3, 10, 23), true},
        {"same moment", Ms(2024, 3, 13, 15), Ms(2024, 3, 13, 15), false},
        {"two weeks later", Ms(2024, 3, 27), Ms(2024, 3, 13), true},
        {"login in a later week", Ms(2024, 3, 11), Ms(2024, 3, 18), false},
        {"Sunday, then Monday, before 1970", Ms(1969, 12, 29, 1), Ms(1969, 12, 28, 23), true},
        {"same week across 1970", Ms(1970, 1, 1, 1), Ms(1969, 12, 29, 1), false},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(TimeHelper::IsNewWeek(c.timeLogin), c.expected) << c.name;
    }
}

// January after December has the smaller month, 1 against 12, so the larger year alone makes it
// new. Within one year the month must be larger, as 4 is against 3.
TEST_F(NewPeriod, IsNewMonthComparesYearsThenOnlyMonths) {
    const Case cases[] = {
        {"January after December of the year before", Ms(2024, 1, 2), Ms(2023, 12, 15), true},
        {"March after January of a later year", Ms(2024, 3, 5), Ms(2025, 1, 20), true},
        {"later month, same year", Ms(2024, 4, 1), Ms(2024, 3, 31, 23), true},
        {"same month", Ms(2024, 3, 31, 23), Ms(2024, 3, 1), false},
        {"earlier month, same year", Ms(2024, 2, 1), Ms(2024, 3, 1), false},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(TimeHelper::IsNewMonth(c.timeLogin), c.expected) << c.name;
    }
}

// One millisecond across New Year is enough, while nearly twelve months within a year are not.
TEST_F(NewPeriod, IsNewYear) {
    const Case cases[] = {
        {"New Year's Day", Ms(2024, 1, 1), Ms(2023, 12, 31, 23, 59, 59, 999), true},
        {"same year", Ms(2024, 12, 31), Ms(2024, 1, 1), false},
        {"login in a later year", Ms(2024, 6, 1), Ms(2025, 1, 1), false},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(TimeHelper::IsNewYear(c.timeLogin), c.expected) << c.name;
    }
}

TEST_F(NewPeriod, ClockReadingsFollowTheInjectedClock) {
    SetNow(Ms(2024, 3, 13, 15, 0, 1, 999));
    EXPECT_EQ(TimeHelper::GetUtcTime(), Ms(2024, 3, 13, 15, 0, 1, 999));
    // Whole seconds: the 999 ms are dropped, not rounded up.
    EXPECT_EQ(TimeHelper::GetCurrentTime(), Ms(2024, 3, 13, 15, 0, 1) / 1000);
    EXPECT_EQ(TimeHelper::Now(), TimeHelper::TimestampToDateTime(Ms(2024, 3, 13, 15, 0, 1, 999)));
    SetNow(-1'500);
    // -1500 ms are -1.5 s; rounding down would give -2.
    EXPECT_EQ(TimeHelper::GetCurrentTime(), -1);  // toward zero
}

TEST_F(NewPeriod, WithoutAnInjectedClockTheDeviceUtcClockIsRead) {
    auto Read = [] { return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count(); };
    // Sets a fixed clock first, so the test shows that nullptr really removes it.
    SetNow(0);
    TimeHelper::SetUtcClock(nullptr);
    // The device clock moves on between calls, so the reading is held between one taken before and
    // one taken after. This relies on the system clock not being set back meanwhile.
    int64_t before = Read();
    int64_t now = TimeHelper::GetUtcTime();
    int64_t after = Read();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}
