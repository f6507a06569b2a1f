// The server's clock as every module reads it, and the weekday of its local calendar date.
#pragma once

#include "host/Time.h"

namespace kinhall {

enum Weekday { kSunday = 0, kMonday = 1, kThursday = 4, kFriday = 5, kSaturday = 6 };

// 0 Sunday to 6 Saturday, for a Gregorian date (month 1..12).
constexpr int WeekdayOf(int year, int month, int day)
{
    constexpr int kMonthShift[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    constexpr int kDaysInWeek = 7;
    const int y = month < 3 ? year - 1 : year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + kMonthShift[month - 1] + day) % kDaysInWeek;
    return weekday < 0 ? weekday + kDaysInWeek : weekday;
}

constexpr bool IsWeekend(int weekday) { return weekday == kSunday || weekday == kSaturday; }
constexpr bool IsWorkingDay(int weekday) { return weekday >= kMonday && weekday <= kFriday; }

static_assert(WeekdayOf(1970, 1, 1) == 4);  // a Thursday
static_assert(WeekdayOf(2024, 2, 29) == 4);
static_assert(WeekdayOf(2026, 12, 19) == 6);

// The two values of the server clock. Both start at 0 and stay 0 without the clock, so a
// module without it works on as at time 0 (a Thursday in every time zone).
struct ServerTime {
    int seconds = 0;
    int extra = 0;
};

inline ServerTime ReadServerTime(ISync* sync)
{
    ServerTime time;
    if (sync != nullptr)
        sync->GetServerTime(&time.seconds, &time.extra);
    return time;
}

}  // namespace kinhall
