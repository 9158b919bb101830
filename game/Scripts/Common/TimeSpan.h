#pragma once
// A signed duration in ticks of 100 ns.
#include <compare>
#include <cstdint>

class TimeSpan {
public:
    explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    int64_t Ticks() const { return ticks_; }
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks_;
};
