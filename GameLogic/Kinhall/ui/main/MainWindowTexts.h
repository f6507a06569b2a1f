// The main window's texts that need none of its logic's state: durations, dates, the
// names of materials and upgrade items, the text of a fixed field, and the row key of a
// territory building that a log line names. Where a text is a pointer, it is valid until
// the next call of its function.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace kinhall {

// The family's building materials and its agate, as the window's table and log lines name them.
inline constexpr int32_t kWoodItem = 20200423;
inline constexpr int32_t kStoneItem = 20200424;
inline constexpr int32_t kMortarItem = 20200425;
inline constexpr int32_t kCrystalItem = 20200426;
inline constexpr int32_t kAgateItem = 20201260;

// A number of minutes as days, hours and minutes; "0" minutes for 0.
const char* FormatMinutes(uint32_t minutes);
// How long an upgrade has run, of how long it takes.
std::string UpgradeTimeText(uint32_t elapsedMinutes, uint32_t totalMinutes);
// A member's date (list column 15); empty for a time without calendar date.
std::string MemberDateText(int32_t time);
// The date and time in front of a log line; empty for a time without calendar date.
std::string LogDateText(int32_t time);
// The four building materials' names; the empty text for any other item.
const char* GetMaterialName(int32_t itemId);
// Through the upgrade window's item system; a fixed text without it.
const char* GetUpgradeItemName(int32_t itemId);
// The resource-table key of a territory building of log code 39; none when it does not
// fit the table's keys.
std::optional<int> TerritoryBuildingKey(int32_t building);

// A text field of the server's or the host's, up to its terminator or its end.
template <size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

}  // namespace kinhall
