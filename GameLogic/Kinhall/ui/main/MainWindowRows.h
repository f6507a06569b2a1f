// The rows of host tables the main window reads: the two upgrade tables of the
// configuration (the upgrade window reads the same tables), the recall settings of
// resource table 92 and the three resource tables whose texts log lines show. Packed host
// records; only the fields named are read, each row through kinhall::ReadRow.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One level of the family hall, found by the level.
struct HallLevelRow {
    uint8_t unused0[194];
    uint8_t durationMinutes[4];  // int32
    uint8_t unused198[49];
    uint8_t shownValue[2];  // int16
};
static_assert(sizeof(HallLevelRow) == 249);
static_assert(offsetof(HallLevelRow, durationMinutes) == 194);
static_assert(offsetof(HallLevelRow, shownValue) == 247);

// One step of a building or technology, from `level` to the next.
struct UpgradeItemRow {
    uint8_t level[2];  // int16
    uint8_t itemId[2];  // uint16
    uint8_t unused4[2];
    uint8_t category;  // 1..4
    uint8_t unused7[46];
    uint8_t durationMinutes[4];  // int32
};
static_assert(sizeof(UpgradeItemRow) == 57);
static_assert(offsetof(UpgradeItemRow, itemId) == 2);
static_assert(offsetof(UpgradeItemRow, category) == 6);
static_assert(offsetof(UpgradeItemRow, durationMinutes) == 53);

// When members who have long been away may be called back.
struct RecallSettingsRow {
    uint8_t unused0[2];
    uint8_t loaded[4];  // int32, non-zero once filled in
    uint8_t leadDays[4];  // int32
    uint8_t windowStart[4];  // int32, yyMMddHHmm
    uint8_t windowEnd[4];  // int32, yyMMddHHmm
    uint8_t minimumLevel[4];  // int32
    uint8_t spare[4];
};
static_assert(sizeof(RecallSettingsRow) == 26);
static_assert(offsetof(RecallSettingsRow, loaded) == 2);
static_assert(offsetof(RecallSettingsRow, minimumLevel) == 18);

// A log line shows less than this much of a row's text: the shortest of its sentences
// before the text and the line's own limit leave less room. So the texts are read only
// this far, whatever their field's width in the host's row.
inline constexpr size_t kLoggedRowTextSize = 256;

// Resource table 56, found by kind: the friendship kinds, named by exchange lines.
struct FriendKindNameRow {
    uint8_t kind[2];  // int16
    char name[kLoggedRowTextSize];  // ended inside the row
};
static_assert(sizeof(FriendKindNameRow) == 258);
static_assert(offsetof(FriendKindNameRow, name) == 2);

// Resource table 3, found by building * 1000 + 1: the territory buildings, named by
// speed-up lines.
struct TerritoryBuildingRow {
    uint8_t key[4];  // int32
    char name[kLoggedRowTextSize];  // ended inside the row
};
static_assert(sizeof(TerritoryBuildingRow) == 260);
static_assert(offsetof(TerritoryBuildingRow, name) == 4);

// Resource table 7, found by item id: the items a member can use on the lamp.
struct LampItemRow {
    uint8_t itemId[4];  // int32
    uint8_t unused4[24];
    char name[kLoggedRowTextSize];  // ended inside the row
};
static_assert(sizeof(LampItemRow) == 284);
static_assert(offsetof(LampItemRow, name) == 28);

#pragma pack(pop)
