// The banquet window's host content for the fuzz sessions: three recipes (one the kitchen
// cooks at once, one needing a higher kitchen with a quality out of range, one without
// stuff) with their dishes in the player's second bag, the stuff items' table rows, a stuff
// award, the level factors and a material award, so that the menu, stuff, award and cell
// reads reach past their look-ups.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "ByteStream.h"
#include "SimHost.h"
#include "host/Tables.h"
#include "ui/dine/DineTables.h"
#include "UpgradeContent.h"

namespace kinhall::fuzz {

inline constexpr int kRiceItem = 5005;
inline constexpr int kSaltItem = 6006;
inline constexpr int kWoodItem = 20200423;
inline constexpr int kRiceAwardKey = 3;

inline DineRecipeRow FuzzRecipeRow(int rowId, int dish, int8_t kitchenLevel, uint8_t quality, int stuffItem,
                                   uint16_t needed)
{
    DineRecipeRow row {};
    StoreField<int32_t>(row.rowId, rowId);
    StoreField<int32_t>(row.dishItemId, dish);
    row.kitchenLevel = kitchenLevel;
    row.quality = quality;
    StoreField<int32_t>(row.stuff[0].itemId, stuffItem);
    StoreField<uint16_t>(row.stuff[0].needed, needed);
    StoreField<int32_t>(row.stuff[1].itemId, stuffItem == 0 ? 0 : kSaltItem);
    StoreField<uint16_t>(row.stuff[1].needed, stuffItem == 0 ? 0 : 1);
    return row;
}

inline ItemTableRow FuzzItemTableRow(int itemId, const char* name, int8_t quality)
{
    ItemTableRow row {};
    StoreField<int32_t>(row.itemId, itemId);
    std::strncpy(row.name, name, sizeof row.name - 1);
    row.quality = quality;
    return row;
}

// A float32 field of a host row.
inline void StoreFloat(uint8_t (&field)[4], float value) { std::memcpy(field, &value, sizeof value); }

// Before the start: the tables are looked up when the modules are ready.
inline void AddDineContent(simhost::SimHost& host)
{
    constexpr int kDishBag = 2;
    const struct {
        int rowId;
        int dish;
        int8_t kitchenLevel;
        uint8_t quality;
        int stuffItem;
        uint16_t needed;
        const char* name;
    } recipes[] = {
        {11, 900, 0, 2, kRiceItem, 3, "Soup"},
        {12, 901, 3, 7, kWoodItem, 2, "Roast"},
        {13, 902, 1, 3, 0, 0, "Tea"},
    };
    simhost::SimTable& recipeTable = host.Config().Table(table_names::kDineRecipes);
    for (int cell = 0; const auto& recipe : recipes) {
        recipeTable.AddRow({recipe.rowId, RowBytes(FuzzRecipeRow(recipe.rowId, recipe.dish, recipe.kitchenLevel,
                                                                 recipe.quality, recipe.stuffItem, recipe.needed))});
        host.ItemSystem().Template(recipe.dish) = {.kind = 0, .awardKey = 0, .name = recipe.name, .colour = "/C05",
                                                   .description = std::string(700, 'd')};
        host.ItemSystem().Put(kDishBag, cell++, recipe.dish, 1);
    }
    simhost::SimTable& items = host.Config().Table(table_names::kItems);
    items.AddRow({kRiceItem, RowBytes(FuzzItemTableRow(kRiceItem, "Rice", 3))});
    items.AddRow({kSaltItem, RowBytes(FuzzItemTableRow(kSaltItem, "Salt", 9))});
    items.AddRow({kWoodItem, RowBytes(FuzzItemTableRow(kWoodItem, "Wood", 1))});

    StuffAwardRow stuffAward {};
    StoreField<int32_t>(stuffAward.awardKey, kRiceAwardKey);
    StoreFloat(stuffAward.award, 1.5F);
    StoreField<uint16_t>(stuffAward.count, 1);
    StoreField<uint16_t>(stuffAward.extra, 19);
    host.Config().Table(table_names::kDineStuffAwards).AddRow({kRiceAwardKey, RowBytes(stuffAward)});

    simhost::SimTable& factors = host.Resources().Table(resource_tables::kLevelFactors);
    for (int index = 0; const auto& [minimumLevel, factor] : {std::pair {10, 2}, std::pair {50, 5}}) {
        LevelFactorRow row {};
        StoreField<int32_t>(row.minimumLevel, minimumLevel);
        StoreField<int32_t>(row.factor, factor);
        factors.AddRow({index++, RowBytes(row)});
    }
    MaterialAwardRow materialAward {};
    StoreField<int32_t>(materialAward.itemId, kWoodItem);
    StoreFloat(materialAward.award, 1.5F);
    StoreField<uint16_t>(materialAward.points, 4);
    host.Resources().Table(resource_tables::kMaterialAwards).AddRow({kWoodItem, RowBytes(materialAward)});
}

}  // namespace kinhall::fuzz
