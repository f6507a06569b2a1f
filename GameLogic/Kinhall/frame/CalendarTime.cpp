#include "frame/CalendarTime.h"

#include <ctime>

#include "frame/ServerTime.h"
#include "platform/Platform.h"

namespace kinhall {

bool TimeToDateTime(int64_t time, DateTimeRecord* out)
{
    platform::LocalDateTime local {};
    if (!platform::ToLocalDateTime(time, local))
        return false;
    *out = {local.year, local.month, local.day, local.hour, local.minute, local.second};
    return true;
}

bool ServerDateTime(ISync* clock, DateTimeRecord* out)
{
    return clock != nullptr && TimeToDateTime(ReadServerTime(clock).seconds, out);
}

bool PackedToDateTime(uint32_t packed, DateTimeRecord* out)
{
    constexpr uint32_t kYearPlace = 100000000;
    constexpr uint32_t kMonthPlace = 1000000;
    constexpr uint32_t kDayPlace = 10000;
    constexpr uint32_t kHourPlace = 100;
    constexpr int32_t kCentury = 2000;
    const DateTimeRecord read {
        static_cast<int32_t>(packed / kYearPlace) + kCentury,
        static_cast<int32_t>((packed % kYearPlace) / kMonthPlace),
        static_cast<int32_t>((packed % kMonthPlace) / kDayPlace),
        static_cast<int32_t>((packed % kDayPlace) / kHourPlace),
        static_cast<int32_t>(packed % kHourPlace),
        0,
    };
    constexpr int kLastMonth = 12;
    constexpr int kLastDay = 31;
    constexpr int kLastHour = 23;
    constexpr int kLastMinute = 59;
    if (read.month < 1 || read.month > kLastMonth || read.day < 1 || read.day > kLastDay || read.hour > kLastHour
        || read.minute > kLastMinute)
        return false;
    *out = read;
    return true;
}

int64_t DateTimeToTime(const DateTimeRecord& record)
{
    constexpr int kTmYearBase = 1900;
    std::tm calendar {};
    calendar.tm_year = record.year - kTmYearBase;
    calendar.tm_mon = record.month - 1;
    calendar.tm_mday = record.day;
    calendar.tm_hour = record.hour;
    calendar.tm_min = record.minute;
    calendar.tm_sec = record.second;
    calendar.tm_isdst = 0;
    return static_cast<int64_t>(std::mktime(&calendar));
}

}  // namespace kinhall
