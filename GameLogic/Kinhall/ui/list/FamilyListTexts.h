// The texts of a family list row that both its drawing and the selected family's script
// table show.
#pragma once

#include <cstdint>

#include "ui/list/ListedFamily.h"

namespace kinhall {

inline constexpr int kWeeklyTimeSize = 100;
inline constexpr int kSmallValuesSize = 100;

// The day and time of a weekly event ("Mon 20:30"); a day, hour or minute out of its
// range leaves `buffer` (kWeeklyTimeSize bytes) as it was.
void FormatWeeklyTime(char* buffer, int weekday, int hour, int minute);

// The row's two small values into `buffer` (kSmallValuesSize bytes).
void FormatSmallValues(char* buffer, const ListedFamily& row);

// The join cell's text for the join mode; null for a mode that shows no join cell.
const char* JoinCellText(uint8_t joinMode, bool applied);

}  // namespace kinhall
