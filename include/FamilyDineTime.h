// The banquet's daily time, as requests send it and the family-info records carry it.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct FamilyDineTime {
    uint8_t lead;  // 0 in the requests built here; a received value is kept as it came
    uint8_t hour;
    uint8_t minute;
};
static_assert(sizeof(FamilyDineTime) == 3);

#pragma pack(pop)
