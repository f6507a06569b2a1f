// The rows of the three host tables the upgrade window reads: the hall levels and the
// upgrade items (configuration tables) and the friendship kinds (resource table 56).
// Rows are the host's packed records; multi-byte fields are byte arrays read through
// kinhall::LoadField, texts are terminated within their fields.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// An item and its amount; empty when either is 0.
struct MaterialAmount {
    uint8_t itemId[4];
    uint8_t amount[2];  // int16
};
static_assert(sizeof(MaterialAmount) == 6);

inline constexpr int kMaterialAmounts = 5;
inline constexpr int kRequirementSlots = 3;
// The requirement kind that asks for a hall level; 0 is an empty slot, any other kind
// names a friendship kind.
inline constexpr uint8_t kHallLevelRequirement = 101;
inline constexpr uint8_t kNoRequirement = 0;

struct RequirementSlot {
    uint8_t kind;
    uint8_t value[4];
};
static_assert(sizeof(RequirementSlot) == 5);

inline constexpr int kHallDescriptionSize = 128;

struct HallLevelRow {
    uint8_t level[2];
    char description[kHallDescriptionSize];
    uint8_t figure[2];  // int16, passed on to the hall table
    uint8_t reserved132[16];
    uint8_t highestItemLevel[2];  // int16
    uint8_t reserved150[2];
    MaterialAmount cost[kMaterialAmounts];
    uint8_t reserved182[4];
    uint8_t requiredItemCount[2];  // int16, category-2 items
    uint8_t requiredItemLevel[2];  // int16
    uint8_t reserved190[4];
    uint8_t durationMinutes[4];
    uint8_t reserved198[4];
    MaterialAmount upkeep[kMaterialAmounts];
    uint8_t reserved232[15];
    uint8_t infoFigure[2];  // int16, shown by the main window
};
static_assert(sizeof(HallLevelRow) == 249);
static_assert(offsetof(HallLevelRow, description) == 2);
static_assert(offsetof(HallLevelRow, figure) == 130);
static_assert(offsetof(HallLevelRow, highestItemLevel) == 148);
static_assert(offsetof(HallLevelRow, cost) == 152);
static_assert(offsetof(HallLevelRow, requiredItemCount) == 186);
static_assert(offsetof(HallLevelRow, requiredItemLevel) == 188);
static_assert(offsetof(HallLevelRow, durationMinutes) == 194);
static_assert(offsetof(HallLevelRow, upkeep) == 202);
static_assert(offsetof(HallLevelRow, infoFigure) == 247);

struct UpgradeItemRow {
    uint8_t level[2];  // int16
    uint8_t itemId[2];  // uint16
    uint8_t reserved4[2];
    uint8_t category;  // 1 to 4
    uint8_t reserved7;
    RequirementSlot requirements[kRequirementSlots];
    MaterialAmount cost[kMaterialAmounts];
    uint8_t durationMinutes[4];
    MaterialAmount upkeep[kMaterialAmounts];
};
static_assert(sizeof(UpgradeItemRow) == 87);
static_assert(offsetof(UpgradeItemRow, itemId) == 2);
static_assert(offsetof(UpgradeItemRow, category) == 6);
static_assert(offsetof(UpgradeItemRow, requirements) == 8);
static_assert(offsetof(UpgradeItemRow, cost) == 23);
static_assert(offsetof(UpgradeItemRow, durationMinutes) == 53);
static_assert(offsetof(UpgradeItemRow, upkeep) == 57);

inline constexpr int kFriendStages = 5;
inline constexpr int kFriendKindItems = 2;
inline constexpr int kFriendNameSize = 64;
inline constexpr int kFriendTextSize = 256;

struct FriendStage {
    char name[kFriendNameSize];
    uint8_t threshold[4];  // int32, the width of the stage
};
static_assert(sizeof(FriendStage) == 68);

struct FriendKindRow {
    uint8_t kind[2];  // int16
    char name[kFriendNameSize];
    uint8_t icon[4];
    uint8_t reserved70[2];
    uint8_t recordId[4];  // a resource-manager record, its text at byte 66
    uint8_t itemIds[kFriendKindItems][4];  // 0 ends the list
    uint8_t reserved84[260];
    char text[kFriendTextSize];
    FriendStage stages[kFriendStages];
};
static_assert(sizeof(FriendKindRow) == 940);
static_assert(offsetof(FriendKindRow, name) == 2);
static_assert(offsetof(FriendKindRow, icon) == 66);
static_assert(offsetof(FriendKindRow, recordId) == 72);
static_assert(offsetof(FriendKindRow, itemIds) == 76);
static_assert(offsetof(FriendKindRow, text) == 344);
static_assert(offsetof(FriendKindRow, stages) == 600);

// The text of a resource-manager record and of an entity's level information.
inline constexpr int kRecordTextOffset = 66;
inline constexpr int kLevelInfoTextOffset = 247;
// The kind byte of an entity's own information record.
inline constexpr int kEntityInfoKindOffset = 44;

#pragma pack(pop)
