#pragma once
// A calendar date-time without a time zone, counted in ticks of 100 ns since 0001-01-01 00:00
// (proleptic Gregorian calendar), from 0001-01-01 to 9999-12-31 23:59:59.9999999.
#include <chrono>
#include <compare>
#include <cstdint>

class DateTime {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerDay = 86'400'000 * TicksPerMillisecond;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    // Throws std::out_of_range for a tick count outside the range above.
    explicit DateTime(int64_t ticks);
    // Midnight of a calendar day; throws std::out_of_range for a day the calendar does not have.
    static DateTime FromDate(int year, int month, int day);

    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    std::chrono::weekday DayOfWeek() const;
    // Midnight of the same day.
    DateTime Date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::chrono::sys_days Days() const;
    std::chrono::year_month_day Civil() const { return std::chrono::year_month_day(Days()); }

    int64_t ticks_;
};
