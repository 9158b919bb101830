#pragma once
// Calendar functions over timestamps: signed milliseconds since 1970-01-01 00:00 UTC. Weeks start
// on Monday; days of the week are std::chrono::weekday (Sunday 0 ... Saturday 6). Timestamps
// outside years 1 to 9999 are rejected with std::out_of_range.
#include <chrono>
#include <cstdint>
#include <functional>

#include "Scripts/Common/DateTime.h"
#include "Scripts/Common/TimeSpan.h"

class TimeHelper {
public:
    TimeHelper() = delete;

    static constexpr int64_t MillisecondsPerDay = 86'400'000;
    static constexpr int64_t MillisecondsPerWeek = 604'800'000;
    static constexpr int64_t EpochTicks = 621'355'968'000'000'000;
    static constexpr int64_t MinTimestamp = -EpochTicks / DateTime::TicksPerMillisecond;
    static constexpr int64_t MaxTimestamp = (DateTime::MaxTicks - EpochTicks) / DateTime::TicksPerMillisecond;

    // Whole seconds (not milliseconds) since the epoch, truncated toward zero, from the UTC clock.
    static int64_t GetCurrentTime();
    // The current time as a timestamp. Reads the device's UTC clock unless replaced.
    static int64_t GetUtcTime();
    // Replaces the clock behind GetUtcTime, GetCurrentTime, Now and the IsNew tests (tests pin
    // "now" with it); nullptr restores the device's UTC clock. Every runtime starts with it.
    static void SetUtcClock(std::function<int64_t()> clock);
    static DateTime Now();

    static DateTime TimestampToDateTime(int64_t timstamp);
    static int64_t TimestampToTicks(int64_t timstamp);
    static DateTime TicksToDateTime(int64_t ticks);
    // Truncated toward zero; throws std::out_of_range when ticks lie too far below the epoch for
    // the difference to be counted.
    static int64_t TicksToTimestamp(int64_t ticks);
    static TimeSpan TicksToTimeSpan(int64_t ticks);
    // Throws std::out_of_range when the tick count does not fit in 64 bits.
    static TimeSpan MillisecondsToTimeSpan(int64_t millisecond);
    static std::chrono::weekday TimestampToWeekDays(int64_t timestamp);

    // dt moved back by whole days to the latest startOfWeek at or before it; the time of day stays.
    static int64_t StartOfWeek(int64_t dt, std::chrono::weekday startOfWeek);
    // Midnight of day startOfMonth of the timestamp's month; std::out_of_range when the month has
    // no such day.
    static int64_t StartOfMonth(int64_t timestamp, int startOfMonth);
    // 23:59:59.999 on the last day of the timestamp's month.
    static int64_t EndOfMonth(int64_t timestamp);

    // Whether a new period has begun between timeLogin and now (GetUtcTime), in UTC.
    static bool IsNewDay(int64_t timeLogin);
    // True when the Monday-to-Sunday week of now starts at least a week after that of timeLogin.
    static bool IsNewWeek(int64_t timeLogin);
    // True for a later year; otherwise for a later month number, without comparing the years
    // again (so a timeLogin in a later year with an earlier month also counts).
    static bool IsNewMonth(int64_t timeLogin);
    static bool IsNewYear(int64_t timeLogin);
};
