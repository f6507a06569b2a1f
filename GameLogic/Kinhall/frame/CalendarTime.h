// Calendar times of the local time zone: of a time in seconds, of the server's clock and
// of the decimal-packed yyMMddHHmm values of the host's tables, and back to a time.
#pragma once

#include <cstdint>
#include <optional>

#include "frame/ServerTime.h"
#include "platform/Platform.h"

class ISync;

namespace kinhall {

struct DateTimeRecord {
    int32_t year;  // full, e.g. 2009
    int32_t month;  // 1..12
    int32_t day;
    int32_t hour;
    int32_t minute;
    int32_t second;
};

// Each is false, with `out` untouched, when the time has no local calendar time;
// ServerDateTime also without the server clock.
bool TimeToDateTime(int64_t time, DateTimeRecord* out);
bool ServerDateTime(ISync* clock, DateTimeRecord* out);
// False, `out` untouched, for a month, day, hour or minute out of its range.
bool PackedToDateTime(uint32_t packed, DateTimeRecord* out);
int64_t DateTimeToTime(const DateTimeRecord& record);

// A local calendar time with its weekday (0 Sunday to 6 Saturday).
struct LocalCalendar {
    platform::LocalDateTime time;
    int weekday;
};

// The local calendar of one second at a time, for a module that reads the server clock on
// every frame: working out a calendar time (the C library's zone rules) costs more than the
// rest of such a frame, and the answer changes only with the second. Any other second (the
// next one, a jump forward or back, the host's clock set anew) is worked out when it is
// first asked for.
class CalendarOfSecond {
public:
    // The calendar of `seconds`, good until the next call; null when the time has none.
    const LocalCalendar* Of(int64_t seconds)
    {
        if (m_second != seconds) {
            m_second = seconds;
            m_known = platform::ToLocalDateTime(seconds, m_calendar.time);
            if (m_known)
                m_calendar.weekday = WeekdayOf(m_calendar.time.year, m_calendar.time.month, m_calendar.time.day);
        }
        return m_known ? &m_calendar : nullptr;
    }

private:
    std::optional<int64_t> m_second;
    bool m_known = false;
    LocalCalendar m_calendar {};
};

}  // namespace kinhall
