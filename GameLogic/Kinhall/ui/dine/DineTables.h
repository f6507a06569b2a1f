// The rows of the host tables the banquet logic reads: packed little-endian host records,
// of which only these fields are read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/HostRow.h"

#pragma pack(push, 1)

// Resource table 43, walked by index.
struct LevelFactorRow {
    uint8_t minimumLevel[4];  // exclusive
    uint8_t factor[4];
};
static_assert(sizeof(LevelFactorRow) == 8);
static_assert(offsetof(LevelFactorRow, factor) == 4);

// Resource table 42, found by item id.
struct MaterialAwardRow {
    uint8_t itemId[4];
    uint8_t award[4];  // float32, per item
    uint8_t points[2];  // per item
};
static_assert(sizeof(MaterialAwardRow) == 10);
static_assert(offsetof(MaterialAwardRow, award) == 4);
static_assert(offsetof(MaterialAwardRow, points) == 8);

// The stuff-award configuration table, found by an item's award key.
struct StuffAwardRow {
    uint8_t awardKey[4];
    uint8_t award[4];  // float32, per item
    uint8_t count[2];  // per item
    uint8_t extra[2];  // per item, shown in tenths
};
static_assert(sizeof(StuffAwardRow) == 12);
static_assert(offsetof(StuffAwardRow, award) == 4);
static_assert(offsetof(StuffAwardRow, count) == 8);
static_assert(offsetof(StuffAwardRow, extra) == 10);

struct DineRecipeStuff {
    uint8_t itemId[4];  // int32
    uint8_t needed[2];
};
static_assert(sizeof(DineRecipeStuff) == 6);

inline constexpr int kRecipeStuffs = 3;

// The recipe (banquet menu) configuration table, by index or by row id.
struct DineRecipeRow {
    uint8_t rowId[4];
    uint8_t dishItemId[4];
    int8_t kitchenLevel;  // needed to cook the dish
    uint8_t quality;  // 1 to 3; other values: none
    DineRecipeStuff stuff[kRecipeStuffs];
};
static_assert(sizeof(DineRecipeRow) == 28);
static_assert(offsetof(DineRecipeRow, dishItemId) == 4);
static_assert(offsetof(DineRecipeRow, kitchenLevel) == 8);
static_assert(offsetof(DineRecipeRow, quality) == 9);
static_assert(offsetof(DineRecipeRow, stuff) == 10);

// The item configuration table, found by item id.
struct ItemTableRow {
    uint8_t itemId[4];
    uint8_t unused4[24];
    char name[577];  // zero-ended within the field
    int8_t quality;  // 0 to 4
};
static_assert(sizeof(ItemTableRow) == 606);
static_assert(offsetof(ItemTableRow, name) == 28);
static_assert(offsetof(ItemTableRow, quality) == 605);

#pragma pack(pop)

// The columns the rows are found by.
inline constexpr int kItemIdColumn = 4;
inline constexpr int kAwardKeyColumn = 1;
inline constexpr int kRowIdColumn = 4;
