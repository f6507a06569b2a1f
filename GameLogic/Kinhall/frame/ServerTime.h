// The weekday of a calendar date, for the banquet's weekend days.
#pragma once

namespace kinhall {

inline constexpr int kSunday = 0;
inline constexpr int kSaturday = 6;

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

static_assert(WeekdayOf(1970, 1, 1) == 4);  // a Thursday
static_assert(WeekdayOf(2024, 2, 29) == 4);
static_assert(WeekdayOf(2026, 12, 19) == 6);

}  // namespace kinhall
