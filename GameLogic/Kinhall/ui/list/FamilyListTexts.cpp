/*
 * Turns the raw numbers of a family row into display text, written to a buffer the caller owns or
 * returned as a fixed text, so that drawing and script show the same wording.
 */
#include "ui/list/FamilyListTexts.h"

#include "FormatTextSafe.h"
#include "InRange.h"
#include "Scramble.h"
#include "texts/GbkTexts.h"

namespace kinhall {

namespace {

// The limits are the highest valid values, not counts: weekday 6 is the seventh name in DayName.
constexpr int kLastWeekday = 6;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

const char* DayName(int weekday)
{
    // Weekday 0 is Sunday. The index is not checked here, so FormatWeeklyTime tests the range
    // before calling.
    static const char* const kDayNames[] = {
        SCRAMBLED(gbk::kDaySunday),   SCRAMBLED(gbk::kDayMonday), SCRAMBLED(gbk::kDayTuesday),
        SCRAMBLED(gbk::kDayWednesday), SCRAMBLED(gbk::kDayThursday), SCRAMBLED(gbk::kDayFriday),
        SCRAMBLED(gbk::kDaySaturday),
    };
    return UnscrambleText(kDayNames[weekday]);
}

}  // namespace

void FormatWeeklyTime(char* buffer, int weekday, int hour, int minute)
{
    if (!InRange(weekday, 0, kLastWeekday) || !InRange(hour, 0, kLastHour) || !InRange(minute, 0, kLastMinute))
        return;
    FormatTextSafe(buffer, kWeeklyTimeSize, false, UNSCRAMBLED(gbk::kWeeklyTimeFormat), DayName(weekday), hour,
                   minute);
}

void FormatSmallValues(char* buffer, const ListedFamily& row)
{
    FormatTextSafe(buffer, kSmallValuesSize, false, UNSCRAMBLED("%d/%d"), row.smallValue1, row.smallValue2);
}

const char* JoinCellText(uint8_t joinMode, bool applied)
{
    // The mode is tested before `applied`, so a mode without a join cell gives null even for a
    // family the player has applied to.
    if (!InRange(joinMode, kJoinDirect, kJoinQuick))
        return nullptr;
    if (applied)
        return UNSCRAMBLED(gbk::kJoinAppliedText);
    switch (joinMode) {
    case kJoinDirect: return UNSCRAMBLED(gbk::kJoinDirectText);
    case kJoinWithText: return UNSCRAMBLED(gbk::kJoinWithTextText);
    default: return UNSCRAMBLED(gbk::kJoinQuickText);
    }
}

}  // namespace kinhall
