#include "ui/main/MainWindowTexts.h"

#include <cstdio>
#include <limits>

#include "FormatTextSafe.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "frame/CalendarTime.h"
#include "host/Items.h"
#include "texts/GbkTexts.h"
#include "ui/WindowPeers.h"

namespace kinhall {

namespace {

constexpr size_t kPartTextSize = 32;
constexpr size_t kUpgradeTextSize = 260;
constexpr size_t kMemberDateSize = 259;
constexpr size_t kLogDateSize = 32;
constexpr uint32_t kMinutesPerDay = kMinutesPerHour * kHoursPerDay;

// Shown years up to 1950 are the clock's wrap-around of the next century.
constexpr int kLastWrappedYear = 1950;
constexpr int kCentury = 100;

constexpr int64_t kTerritoryBuildingKeyStep = 1000;

}  // namespace

const char* FormatMinutes(uint32_t minutes)
{
    static std::string text;
    if (minutes == 0) {
        text = UNSCRAMBLED(gbk::kZeroMinutes);
        return text.c_str();
    }
    text.clear();
    const auto append = [](const char* format, uint32_t value) {
        char part[kPartTextSize] = {};
        std::snprintf(part, sizeof part, format, value);
        text += part;
    };
    const uint32_t withinDay = minutes % kMinutesPerDay;
    if (minutes >= kMinutesPerDay)
        append(UNSCRAMBLED(gbk::kDaysPartFormat), minutes / kMinutesPerDay);
    if (withinDay >= kMinutesPerHour)
        append(UNSCRAMBLED(gbk::kHoursPartFormat), withinDay / kMinutesPerHour);
    if (withinDay % kMinutesPerHour >= 1)
        append(UNSCRAMBLED(gbk::kMinutesPartFormat), withinDay % kMinutesPerHour);
    return text.c_str();
}

std::string UpgradeTimeText(uint32_t elapsedMinutes, uint32_t totalMinutes)
{
    // FormatMinutes has one text for the process, so the elapsed part is copied out
    // before the total is formatted, and each step writes a buffer of its own.
    char elapsed[kUpgradeTextSize] = {};
    FormatTextSafe(elapsed, sizeof elapsed, true, UNSCRAMBLED(gbk::kElapsedTimeFormat), FormatMinutes(elapsedMinutes));
    char whole[kUpgradeTextSize] = {};
    FormatTextSafe(whole, sizeof whole, true, UNSCRAMBLED(gbk::kUpgradeTimeFormat), elapsed,
                   FormatMinutes(totalMinutes));
    return whole;
}

std::string MemberDateText(int32_t time)
{
    DateTimeRecord date {};
    if (!TimeToDateTime(time, &date))
        return {};
    if (date.year <= kLastWrappedYear)
        date.year += kCentury;
    char text[kMemberDateSize] = {};
    std::snprintf(text, sizeof text, UNSCRAMBLED("%04d-%02d-%02d"), date.year, date.month, date.day);
    return text;
}

std::string LogDateText(int32_t time)
{
    DateTimeRecord date {};
    if (!TimeToDateTime(time, &date))
        return {};
    char text[kLogDateSize] = {};
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", date.year, date.month, date.day, date.hour,
                  date.minute);
    return text;
}

const char* GetMaterialName(int32_t itemId)
{
    switch (itemId) {
    case kWoodItem: return UNSCRAMBLED(gbk::kMaterialWood);
    case kStoneItem: return UNSCRAMBLED(gbk::kMaterialStone);
    case kMortarItem: return UNSCRAMBLED(gbk::kMaterialMortar);
    case kCrystalItem: return UNSCRAMBLED(gbk::kMaterialCrystal);
    default: return "";
    }
}

// Into a buffer of the whole process.
const char* GetUpgradeItemName(int32_t itemId)
{
    constexpr int kItemNameSize = 260;
    static char name[kItemNameSize];
    IItemSystem* items = peers::UpgradeItemSystem();
    if (items == nullptr)
        return UNSCRAMBLED(gbk::kUnknownUpgradeItem);
    std::memset(name, 0, sizeof name);
    items->GetItemName(itemId, name, kItemNameSize - 1);
    return name;
}

std::optional<int> TerritoryBuildingKey(int32_t building)
{
    const int64_t key = static_cast<int64_t>(building) * kTerritoryBuildingKeyStep + 1;
    if (key < std::numeric_limits<int>::min() || key > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(key);
}

}  // namespace kinhall
