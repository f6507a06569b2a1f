// The banquet's daily time, as requests send it, the family-info records carry it and the
// banquet logic gives it to the host (IFamilyDineUILogic::GetDineTime, FamilyQueries.h).
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct FamilyDineTime {
    uint8_t lead;  // 0 in the requests built here; a received value is kept as it came
    uint8_t hour;
    uint8_t minute;
};
static_assert(sizeof(FamilyDineTime) == 3, "three packed bytes, as the server sends them");

#pragma pack(pop)
