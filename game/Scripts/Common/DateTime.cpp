/*
 * Converts between tick counts and calendar days by way of std::chrono day counts. Both
 * constructing paths end in the range check of the constructor, so ticks_ is never negative or
 * past MaxTicks.
 */
#include "Scripts/Common/DateTime.h"

#include <stdexcept>

namespace {
constexpr std::chrono::sys_days kFirstDay = std::chrono::year(1) / std::chrono::January / 1;
}

DateTime::DateTime(int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("date-time ticks outside years 1 to 9999");
}

DateTime DateTime::FromDate(int year, int month, int day) {
    // Checked as ints first: the calendar types keep only the low bits of larger values.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        throw std::out_of_range("not a calendar day");
    std::chrono::year_month_day date(std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                     std::chrono::day(static_cast<unsigned>(day)));
    // Catches days that pass the plain ranges but are missing from their month, such as 30
    // February.
    if (!date.ok()) throw std::out_of_range("not a calendar day");
    // The first day gives 0 ticks, and 0001-01-02 gives 864,000,000,000.
    return DateTime((std::chrono::sys_days(date) - kFirstDay).count() * TicksPerDay);
}

// The division drops the time of day. As ticks are never negative, rounding towards zero always
// gives the day the time falls in.
std::chrono::sys_days DateTime::Days() const { return kFirstDay + std::chrono::days(ticks_ / TicksPerDay); }

int DateTime::Year() const { return static_cast<int>(Civil().year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil().month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil().day())); }
std::chrono::weekday DateTime::DayOfWeek() const { return std::chrono::weekday(Days()); }
