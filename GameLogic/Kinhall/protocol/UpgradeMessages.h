// The upgrade messages (operation 22) and the friendship-value message (operation 24),
// from the reply's sub-operation byte, which is their type; a failed reply of either
// operation reaches its listeners in the same shape. Packed, little-endian; multi-byte
// fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"

#pragma pack(push, 1)

// The family's hall, stock, item levels and running upgrades, as the upgrade logic keeps
// them. Counts above their arrays read as the arrays' sizes.
struct FamilyUpgradeBlock {
    uint8_t hallState;  // 3 while the hall upgrade runs; 2 once it ended
    kinhall::le::Int32 hallElapsedSeconds;
    kinhall::le::Int32 hallFigure;
    uint8_t reserved9[8];
    uint8_t daysUnmaintained;
    uint8_t reserved18[8];
    uint8_t stockCount;
    MaterialStockEntry stock[kMaterialEntries];
    ItemLevelList itemLevels;
    uint8_t queueCount;
    UpgradeQueueEntry queue[kMaxQueuedUpgrades];
};
static_assert(sizeof(FamilyUpgradeBlock) == 335);
static_assert(offsetof(FamilyUpgradeBlock, hallElapsedSeconds) == 1);
static_assert(offsetof(FamilyUpgradeBlock, hallFigure) == 5);
static_assert(offsetof(FamilyUpgradeBlock, daysUnmaintained) == 17);
static_assert(offsetof(FamilyUpgradeBlock, stockCount) == 26);
static_assert(offsetof(FamilyUpgradeBlock, stock) == 27);
static_assert(offsetof(FamilyUpgradeBlock, itemLevels) == 107);
static_assert(offsetof(FamilyUpgradeBlock, queueCount) == 308);
static_assert(offsetof(FamilyUpgradeBlock, queue) == 309);

// The family record's material block, as the material totals bring it.
struct FamilyMaterialBlock {
    uint8_t reserved[9];
    MaterialStockEntry stock[kMaterialEntries];
};
static_assert(sizeof(FamilyMaterialBlock) == offsetof(FamilyRecord, logs) - offsetof(FamilyRecord, materialReserved));
static_assert(offsetof(FamilyMaterialBlock, stock) ==
              offsetof(FamilyRecord, materials) - offsetof(FamilyRecord, materialReserved));

// As many level changes as the count byte can announce.
inline constexpr int kMaxLevelChanges = 255;

// The whole block (types 1 to 3).
struct UpgradeBlockMessage {
    UpgradeMessageType type;
    FamilyUpgradeBlock block;
};
static_assert(sizeof(UpgradeBlockMessage) == 336);
static_assert(offsetof(UpgradeBlockMessage, block) == 1);

// New levels of upgrade items (type 4).
struct LevelsChangedMessage {
    UpgradeMessageType type;
    uint8_t count;
    ItemLevelEntry levels[kMaxLevelChanges];
};
static_assert(sizeof(LevelsChangedMessage) == 1277);
static_assert(offsetof(LevelsChangedMessage, count) == 1);
static_assert(offsetof(LevelsChangedMessage, levels) == 2);

// An upgrade was cancelled (type 7).
struct UpgradeCancelledMessage {
    UpgradeMessageType type;
    kinhall::le::Int32 itemId;  // 0: the hall
};
static_assert(sizeof(UpgradeCancelledMessage) == 5);
static_assert(offsetof(UpgradeCancelledMessage, itemId) == 1);

// The material totals (type 9), with the material points the banquet logic keeps.
struct MaterialSumMessage {
    UpgradeMessageType type;
    FamilyMaterialBlock materials;
    kinhall::le::Int16 materialPoints;
};
static_assert(sizeof(MaterialSumMessage) == 92);
static_assert(offsetof(MaterialSumMessage, materials) == 1);
static_assert(offsetof(MaterialSumMessage, materialPoints) == 90);

// Types 5 and 6 (the family level goes down or up) and 8 carry nothing after their type.
union FamilyUpgradeMessage {
    UpgradeMessageType type;
    UpgradeBlockMessage block;
    LevelsChangedMessage levelsChanged;
    UpgradeCancelledMessage cancelled;
    MaterialSumMessage materialSum;
};
static_assert(sizeof(FamilyUpgradeMessage) == 1277);

struct FriendValueEntry {
    uint8_t kind;
    kinhall::le::Int32 value;
};
static_assert(sizeof(FriendValueEntry) == 5);
static_assert(offsetof(FriendValueEntry, value) == 1);

// As many entries as the count byte can announce.
inline constexpr int kMaxFriendValues = 255;

struct FriendValuesMessage {
    FriendValuesType type;
    uint8_t count;
    FriendValueEntry entries[kMaxFriendValues];
};
static_assert(sizeof(FriendValuesMessage) == 1277);
static_assert(offsetof(FriendValuesMessage, count) == 1);
static_assert(offsetof(FriendValuesMessage, entries) == 2);

#pragma pack(pop)
