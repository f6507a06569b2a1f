// The upgrade window's host content for the fuzz sessions: buildings of the window's
// places and of its list (one without an information record), their upgrade rows with
// each kind of requirement, alone and together, costs and upkeep in all four materials,
// the hall's levels up to the highest, two friendship kinds with icons and named items, and
// the materials' names, so that the upgrade messages, script functions and cell hooks
// reach past their look-ups.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

#include "ByteStream.h"
#include "MaterialItems.h"
#include "SimHost.h"
#include "ui/upgrade/UpgradeTables.h"

namespace kinhall::fuzz {

inline constexpr int kFuzzForge = 501;
inline constexpr int kFuzzLibrary = 601;
inline constexpr int kFuzzTower = 401;
// A place at a level past what the family's hall allows, and a listed building whose
// template has no information record.
inline constexpr int kFuzzWell = 402;
inline constexpr int kFuzzShed = 502;
inline constexpr int kFuzzWellLevel = 5;
// The kitchen the banquet's recipes ask a level of; its third level needs a hall above
// the family's.
inline constexpr int kFuzzKitchen = 38963;
inline constexpr int kFuzzKitchenLevel = 2;
inline constexpr int kHighestFuzzHallLevel = 6;
// A friendship kind table 56 does not have.
inline constexpr uint8_t kUnknownFriendKind = 9;

namespace fuzz_materials = kinhall::material_items;
// The four materials in the order the rows list them, a cost or upkeep slot each.
inline constexpr int32_t kFuzzMaterials[] = {fuzz_materials::kWood, fuzz_materials::kStone, fuzz_materials::kMortar,
                                             fuzz_materials::kCrystal};

template <class Row>
std::string RowBytes(const Row& row)
{
    // The size is given explicitly because a row is full of zero bytes, at which a plain text
    // conversion would stop. Row must be a plain structure whose bytes are its whole content.
    return std::string(reinterpret_cast<const char*>(&row), sizeof row);
}

// The first requirement slot holds `requirement`, the second `second` (a friendship kind
// after a hall level, or nothing).
inline UpgradeItemRow FuzzItemRow(int level, int item, uint8_t category, uint8_t requirement, int value,
                                  uint8_t second = kNoRequirement, int secondValue = 0)
{
    UpgradeItemRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    StoreField<uint16_t>(row.itemId, static_cast<uint16_t>(item));
    row.category = category;
    row.requirements[0].kind = requirement;
    StoreField<int32_t>(row.requirements[0].value, value);
    row.requirements[1].kind = second;
    StoreField<int32_t>(row.requirements[1].value, secondValue);
    for (size_t i = 0; i < std::size(kFuzzMaterials); ++i) {
        StoreField<int32_t>(row.cost[i].itemId, kFuzzMaterials[i]);
        StoreField<int16_t>(row.cost[i].amount, static_cast<int16_t>(10 * level + static_cast<int>(i)));
        StoreField<int32_t>(row.upkeep[i].itemId, kFuzzMaterials[(i + 1) % std::size(kFuzzMaterials)]);
        StoreField<int16_t>(row.upkeep[i].amount, static_cast<int16_t>(level + static_cast<int>(i)));
    }
    StoreField<int32_t>(row.durationMinutes, 30 * level);
    return row;
}

inline HallLevelRow FuzzHallRow(int level)
{
    HallLevelRow row {};
    StoreField<int16_t>(row.level, static_cast<int16_t>(level));
    std::memset(row.description, 'h', sizeof row.description);  // a description filling its field
    StoreField<int16_t>(row.figure, static_cast<int16_t>(100 * level));
    StoreField<int16_t>(row.highestItemLevel, static_cast<int16_t>(level + 1));
    StoreField<int16_t>(row.requiredItemCount, static_cast<int16_t>(level % 3));
    StoreField<int16_t>(row.requiredItemLevel, static_cast<int16_t>(level));
    StoreField<int32_t>(row.durationMinutes, 60 * level);
    for (size_t i = 0; i < std::size(kFuzzMaterials); ++i) {
        StoreField<int32_t>(row.cost[i].itemId, kFuzzMaterials[i]);
        StoreField<int16_t>(row.cost[i].amount, static_cast<int16_t>(50 * level));
        StoreField<int32_t>(row.upkeep[i].itemId, kFuzzMaterials[i]);
        StoreField<int16_t>(row.upkeep[i].amount, static_cast<int16_t>(5 + static_cast<int>(i)));
    }
    return row;
}

inline FriendKindRow FuzzFriendRow(int kind, int icon)
{
    FriendKindRow row {};
    StoreField<int16_t>(row.kind, static_cast<int16_t>(kind));
    std::memset(row.name, 'k', sizeof row.name);
    StoreField<int32_t>(row.icon, icon);
    StoreField<int32_t>(row.recordId, 9000 + kind);
    StoreField<int32_t>(row.itemIds[0], fuzz_materials::kWood);
    StoreField<int32_t>(row.itemIds[1], fuzz_materials::kCrystal);
    std::memset(row.text, 't', sizeof row.text - 1);
    for (int i = 0; i < kFriendStages; ++i) {
        std::memset(row.stages[i].name, 's', sizeof row.stages[i].name);
        StoreField<int32_t>(row.stages[i].threshold, 100 * (i + 1));
    }
    return row;
}

// The materials as the item logic names them; the agate too.
inline void NameMaterials(simhost::SimHost& host)
{
    const std::pair<int32_t, const char*> names[] = {
        {fuzz_materials::kWood, "Wood"},       {fuzz_materials::kStone, "Stone"}, {fuzz_materials::kMortar, "Mortar"},
        {fuzz_materials::kCrystal, "Crystal"}, {fuzz_materials::kAgate, "Agate"},
    };
    for (const auto& [item, name] : names)
        host.ItemSystem().Template(item).name = name;
}

// Before the start: the friendship kinds are read when the modules are created.
inline void AddUpgradeContent(simhost::SimHost& host)
{
    host.Entities().AddEntity({kFuzzForge, 8, "Forge", 3, 24, {{1, "forge one"}, {2, "forge two"}}});
    host.Entities().AddEntity({kFuzzLibrary, 8, "Library", 2, 25, {{1, std::string(300, 'b')}, {2, "library two"}}});
    host.Entities().AddEntity({kFuzzShed, 8, "Shed", 2, 0, {}});
    host.Entities().AddEntity({kFuzzKitchen, 8, "Kitchen", 3, 24, {{1, "kitchen"}, {2, "kitchen two"}}});
    host.Entities().AddEntity({kFuzzTower, 7, "Tower", 2, 24, {{1, "tower"}, {2, "tower two"}}});
    host.Entities().AddEntity({kFuzzWell, 7, "Well", kFuzzWellLevel + 1, 24,
                               {{kFuzzWellLevel, "well five"}, {kFuzzWellLevel + 1, "well six"}}});
    simhost::SimTable& items = host.Config().Table(table_names::kUpgradeItems);
    for (int level = 1; level <= 3; ++level) {
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzForge, 2, kHallLevelRequirement, level + 1))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzLibrary, 4, 3, 150 * level))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzTower, 2, kNoRequirement, 0))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzShed, 2, kHallLevelRequirement, level, 5, 900))});
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzKitchen, 2, kHallLevelRequirement, level + 1))});
    }
    for (int level = kFuzzWellLevel; level <= kFuzzWellLevel + 1; ++level)
        items.AddRow({level, RowBytes(FuzzItemRow(level, kFuzzWell, 2, kHallLevelRequirement, level,
                                                  kUnknownFriendKind, 10))});
    simhost::SimTable& hall = host.Config().Table(table_names::kHallLevels);
    for (int level = 1; level <= kHighestFuzzHallLevel; ++level)
        hall.AddRow({level, RowBytes(FuzzHallRow(level))});
    host.Resources().Table(56).AddRow({3, RowBytes(FuzzFriendRow(3, 77))});
    host.Resources().Table(56).AddRow({5, RowBytes(FuzzFriendRow(5, 0))});
    host.Resources().SetRecord(9003, std::string(66, '\0') + "merchants");
    host.Resources().SetRecord(9005, std::string(66, '\0') + "farmers");
    NameMaterials(host);
}

}  // namespace kinhall::fuzz
