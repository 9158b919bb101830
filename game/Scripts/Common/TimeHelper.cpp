/*
 * Converts between millisecond timestamps, ticks and calendar dates, and tells whether a new day,
 * week, month or year has begun. The current time comes from one shared, replaceable clock held in
 * UtcClock, so replacing it shifts the IsNew tests together. Most date arithmetic passes through
 * TimestampToDateTime, whose range check rejects timestamps that DateTime is not meant to hold.
 */
#include "Scripts/Common/TimeHelper.h"

#include <stdexcept>

#include "engine/core/Statics.h"

namespace {

int64_t DeviceUtcMilliseconds() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

// The clock and its reset are set up on the first call; the reset puts the device clock back, so a
// replacement does not outlive it.
std::function<int64_t()>& UtcClock() {
    static std::function<int64_t()> clock = DeviceUtcMilliseconds;
    static const int resetId = engine::statics::RegisterReset([] { clock = DeviceUtcMilliseconds; });
    (void)resetId;
    return clock;
}

// Expects a positive divisor. For -1 and a day's length, division gives 0 with remainder -1, so
// the result is -1: the day before the epoch.
int64_t FloorDiv(int64_t value, int64_t divisor) {
    int64_t quotient = value / divisor;
    return (value % divisor < 0) ? quotient - 1 : quotient;
}

// Midnight (UTC) of the Monday of the timestamp's week.
int64_t WeekStart(int64_t timestamp) {
    // Rounded down, not toward zero, so a moment before 1970 keeps its own day.
    int64_t dayStart = FloorDiv(timestamp, TimeHelper::MillisecondsPerDay) * TimeHelper::MillisecondsPerDay;
    // Shifts Sunday = 0 to Monday = 0. Timestamp 0 is a Thursday: (4 + 6) % 7 = 3, so its week
    // starts three days earlier, at -259,200,000.
    unsigned mondayIndex = (TimeHelper::TimestampToWeekDays(dayStart).c_encoding() + 6) % 7;
    return dayStart - static_cast<int64_t>(mondayIndex) * TimeHelper::MillisecondsPerDay;
}

}  // namespace

int64_t TimeHelper::GetCurrentTime() { return GetUtcTime() / 1000; }

int64_t TimeHelper::GetUtcTime() { return UtcClock()(); }

void TimeHelper::SetUtcClock(std::function<int64_t()> clock) {
    // An empty function is swapped for the device clock, since calling it would throw
    // std::bad_function_call.
    UtcClock() = clock ? std::move(clock) : std::function<int64_t()>(DeviceUtcMilliseconds);
}

DateTime TimeHelper::Now() { return TimestampToDateTime(GetUtcTime()); }

DateTime TimeHelper::TimestampToDateTime(int64_t timstamp) { return DateTime(TimestampToTicks(timstamp)); }

int64_t TimeHelper::TimestampToTicks(int64_t timstamp) {
    // Checked before multiplying, which could otherwise overflow.
    if (timstamp < MinTimestamp || timstamp > MaxTimestamp) throw std::out_of_range("timestamp outside years 1 to 9999");
    return timstamp * DateTime::TicksPerMillisecond + EpochTicks;
}

DateTime TimeHelper::TicksToDateTime(int64_t ticks) { return DateTime(ticks); }

int64_t TimeHelper::TicksToTimestamp(int64_t ticks) {
    int64_t sinceEpoch = 0;
    if (__builtin_sub_overflow(ticks, EpochTicks, &sinceEpoch)) throw std::out_of_range("ticks too far before the epoch");
    return sinceEpoch / DateTime::TicksPerMillisecond;
}

TimeSpan TimeHelper::TicksToTimeSpan(int64_t ticks) { return TimeSpan(ticks); }

TimeSpan TimeHelper::MillisecondsToTimeSpan(int64_t millisecond) {
    int64_t ticks = 0;
    if (__builtin_mul_overflow(millisecond, DateTime::TicksPerMillisecond, &ticks))
        throw std::out_of_range("duration too long for 64-bit ticks");
    return TimeSpan(ticks);
}

std::chrono::weekday TimeHelper::TimestampToWeekDays(int64_t timestamp) {
    return TimestampToDateTime(timestamp).DayOfWeek();
}

int64_t TimeHelper::StartOfWeek(int64_t dt, std::chrono::weekday startOfWeek) {
    if (!startOfWeek.ok()) throw std::out_of_range("not a day of the week");
    // Subtracting weekdays wraps modulo 7, so the result is never negative: Sunday minus Monday is
    // 6 days.
    int64_t daysBack = (TimestampToWeekDays(dt) - startOfWeek).count();  // 0 to 6
    return dt - daysBack * MillisecondsPerDay;
}

int64_t TimeHelper::StartOfMonth(int64_t timestamp, int startOfMonth) {
    DateTime d = TimestampToDateTime(timestamp);
    return TicksToTimestamp(DateTime::FromDate(d.Year(), d.Month(), startOfMonth).Ticks());
}

int64_t TimeHelper::EndOfMonth(int64_t timestamp) {
    DateTime d = TimestampToDateTime(timestamp);
    // The calendar supplies the month's length, leap years included: 29 for February 2024.
    auto lastDay = std::chrono::year(d.Year()) / std::chrono::month(static_cast<unsigned>(d.Month())) / std::chrono::last;
    int lastDayNumber = static_cast<int>(static_cast<unsigned>(lastDay.day()));
    return TicksToTimestamp(DateTime::FromDate(d.Year(), d.Month(), lastDayNumber).Ticks()) + MillisecondsPerDay - 1;
}

bool TimeHelper::IsNewDay(int64_t timeLogin) {
    // Compares dates, not elapsed time: a login at 23:59 is a day old two minutes later. A login
    // dated after now gives false.
    return TimestampToDateTime(GetUtcTime()).Date() > TimestampToDateTime(timeLogin).Date();
}

bool TimeHelper::IsNewWeek(int64_t timeLogin) {
    // Both values are Mondays at midnight, so they differ by whole weeks; Sunday evening to Monday
    // morning already counts.
    return WeekStart(GetUtcTime()) - WeekStart(timeLogin) >= MillisecondsPerWeek;
}

bool TimeHelper::IsNewMonth(int64_t timeLogin) {
    DateTime now = TimestampToDateTime(GetUtcTime());
    DateTime login = TimestampToDateTime(timeLogin);
    if (now.Year() > login.Year()) return true;
    return now.Month() > login.Month();
}

bool TimeHelper::IsNewYear(int64_t timeLogin) {
    return TimestampToDateTime(GetUtcTime()).Year() > TimestampToDateTime(timeLogin).Year();
}
