// The upgrade window's host content for the fuzz sessions: two buildings of the window's
// places, their upgrade rows with each kind of requirement, three hall levels and two
// friendship kinds with icons, so that the upgrade messages, script functions and cell
// hooks reach past their look-ups.
#pragma once

#include <cstring>
#include <string>

#include "ByteStream.h"
#include "SimHost.h"
#include "ui/upgrade/UpgradeTables.h"

namespace kinhall::fuzz {

// These ids serve twice, as entity ids and as the item ids of the upgrade rows, and the two must
// agree. They have to fit the row's 16-bit id field.
inline constexpr int kFuzzForge = 501;
inline constexpr int kFuzzLibrary = 601;
inline constexpr int kFuzzTower = 401;

template <class Row>
std::string RowBytes(const Row& row)
{
    // The size is given explicitly because a row is full of zero bytes, at which a plain text
    // conversion would stop. Row must be a plain structure whose bytes are its whole content.
    return std::string(reinterpret_cast<const char*>(&row), sizeof row);
}

inline UpgradeItemRow FuzzItemRow(int level, int item, uint8_t category, uint8_t requirement, int value)
{
    // Zeroed first, so the requirement, cost and upkeep places not filled below stay 0.
    UpgradeItemRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    StoreField<uint16_t>(row.itemId, static_cast<uint16_t>(item));
    row.category = category;
    row.requirements[0].kind = requirement;
    StoreField<int32_t>(row.requirements[0].value, value);
    StoreField<int32_t>(row.cost[0].itemId, 20200423);
    // Amounts and times grow with the level: level 3 costs 30, takes 90 minutes and has an upkeep
    // of 3.
    StoreField<int16_t>(row.cost[0].amount, static_cast<int16_t>(10 * level));
    StoreField<int32_t>(row.durationMinutes, 30 * level);
    StoreField<int32_t>(row.upkeep[0].itemId, 20200424);
    StoreField<int16_t>(row.upkeep[0].amount, static_cast<int16_t>(level));
    return row;
}

inline HallLevelRow FuzzHallRow(int level)
{
    HallLevelRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    std::memset(row.description, 'h', sizeof row.description);  // a description filling its field
    // One above the hall's own level, so the row for level 3 allows items up to 4.
    StoreField<int16_t>(row.highestItemLevel, static_cast<int16_t>(level + 1));
    StoreField<int16_t>(row.requiredItemCount, 1);
    StoreField<int16_t>(row.requiredItemLevel, static_cast<int16_t>(level));
    StoreField<int32_t>(row.durationMinutes, 60 * level);
    StoreField<int32_t>(row.upkeep[0].itemId, 20200423);
    StoreField<int16_t>(row.upkeep[0].amount, 5);
    return row;
}

inline FriendKindRow FuzzFriendRow(int kind, int icon)
{
    FriendKindRow row {};
    StoreField<int16_t>(row.kind, static_cast<int16_t>(kind));
    // Fills the whole field and leaves no terminator, as the stage names below do, so a reader has
    // to stop at the field's size.
    std::memset(row.name, 'k', sizeof row.name);
    StoreField<int32_t>(row.icon, icon);
    // Kind 3 gives 9003, the record AddUpgradeContent sets; kind 5 gives 9005, for which it sets
    // none.
    StoreField<int32_t>(row.recordId, 9000 + kind);
    StoreField<int32_t>(row.itemIds[0], 20200423);
    for (int i = 0; i < kFriendStages; ++i) {
        std::memset(row.stages[i].name, 's', sizeof row.stages[i].name);
        // Rising thresholds: 100 for the first stage, 200 for the second and so on.
        StoreField<int32_t>(row.stages[i].threshold, 100 * (i + 1));
    }
    return row;
}

// Before the start: the friendship kinds are read when the modules are created.
inline void AddUpgradeContent(simhost::SimHost& host)
{
    host.Entities().AddEntity({kFuzzForge, 8, "Forge", 3, 24, {{1, "forge one"}, {2, "forge two"}}});
    // A description of 300 bytes, far longer than the others, to try the places that copy it.
    host.Entities().AddEntity({kFuzzLibrary, 8, "Library", 2, 25, {{1, std::string(300, 'b')}}});
    host.Entities().AddEntity({kFuzzTower, 7, "Tower", 2, 24, {{1, "tower"}}});
    simhost::SimTable& items = host.Config().Table(table_names::kUpgradeItems);
    for (int level = 1; level <= 3; ++level) {
        // The required value is one above the row's level, so the third row asks for 4 while the
        // hall table below ends at 3.
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzForge, 2, kHallLevelRequirement, level + 1))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzLibrary, 4, 3, 150 * level))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzTower, 2, kNoRequirement, 0))});
    }
    simhost::SimTable& hall = host.Config().Table(table_names::kHallLevels);
    for (int level = 1; level <= 3; ++level)
        hall.AddRow({level, RowBytes(FuzzHallRow(level))});
    host.Resources().Table(56).AddRow({3, RowBytes(FuzzFriendRow(3, 77))});
    // The same kind of row with icon 0, beside the one with icon 77.
    host.Resources().Table(56).AddRow({5, RowBytes(FuzzFriendRow(5, 0))});
    // The text starts after 66 zero bytes, so the record must be built as a string with a length,
    // not from a literal.
    host.Resources().SetRecord(9003, std::string(66, '\0') + "merchants");
}

}  // namespace kinhall::fuzz
