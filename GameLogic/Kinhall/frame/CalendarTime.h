// Calendar times of the local time zone: of a time in seconds, of the server's clock and
// of the decimal-packed yyMMddHHmm values of the host's tables, and back to a time.
#pragma once

#include <cstdint>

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

}  // namespace kinhall
