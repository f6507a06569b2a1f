// The kitchen and menu tables, the stuff list, and the owner-drawn cells of the banquet
// window with their tooltips and display flags.
#include <algorithm>
#include <cstring>
#include <string>

#include "ByteStream.h"
#include "CharStr.h"
#include "FieldText.h"
#include "Scramble.h"
#include "frame/ScriptArguments.h"
#include "frame/ScriptTable.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Tables.h"
#include "texts/GbkTexts.h"
#include "ui/dine/DineScript.h"
#include "ui/dine/DineTables.h"
#include "ui/dine/FamilyDineUILogic.h"
#include "ui/WindowPeers.h"

namespace {

using kinhall::ScriptInteger;

// The item whose valid level stands for the kitchen's level in KitchenLevel().
constexpr int kKitchenItemId = 38963;

constexpr size_t kMenuTextSize = 64;
constexpr size_t kStuffTextSize = 256;
constexpr int kItemNameSize = 64;
// Four characters and a terminator, as in "/C00".
constexpr int kColourCodeSize = 5;
// The host's tooltip text, its terminator included.
constexpr size_t kTooltipTextSize = 1280;
static_assert(kTooltipTextSize <= sizeof TooltipQuery::text);

// In DrawCell a cell in any other state is drawn dimmed.
constexpr int kSelectedCellState = 1;
constexpr int kDimmedValue = 4;
constexpr int kPlainDrawMode = 0;
constexpr int kItemDrawMode = 2;

constexpr uint8_t kTableCellFlags[] = {1, 1, 0, 0, 0};
constexpr uint8_t kBagCellFlags[] = {0, 1, 1, 0, 1};
// QueryCellFlags copies as many bytes as the record's flags field holds, so an array of another
// size would be read past its end or leave entries out. These checks stop the build instead.
static_assert(sizeof kTableCellFlags == sizeof CellFlagsQuery::flags);
static_assert(sizeof kBagCellFlags == sizeof CellFlagsQuery::flags);

// The colour a stuff entry's name is shown in, by its item quality (0 to 4).
constexpr int kStuffQualities = 5;

// Qualities 0 and 1 share the default colour with every number outside 2 to 4, so the result is
// never null.
const char* StuffColour(int quality)
{
    switch (quality) {
    case 2: return UNSCRAMBLED("/C36");
    case 3: return UNSCRAMBLED("/C38");
    case 4: return UNSCRAMBLED("/C40");
    default: return UNSCRAMBLED("/C00");
    }
}

// Replaces a dish's own colour when its recipe needs a higher kitchen level than the family has.
constexpr char kUncookableColour[] = "/C42";

// The quality text of a dish, 1 to 3; null for no quality.
const char* DishQualityText(int quality)
{
    switch (quality) {
    case 1: return UNSCRAMBLED(gbk::kDineQualityCommon);
    case 2: return UNSCRAMBLED(gbk::kDineQualityFine);
    case 3: return UNSCRAMBLED(gbk::kDineQualityBest);
    default: return nullptr;
    }
}

// Colour code and text joined into a buffer of `size` bytes, cut without splitting a
// double-byte character.
void JoinColoured(char* out, size_t size, const char* colour, const char* text)
{
    const std::string joined = std::string(colour) + text;
    // The limit is one less than the buffer, 63 for a 64-byte text, which leaves a byte for the
    // terminator.
    kinhall::CopyTruncated(out, static_cast<int>(size) - 1, joined.c_str(), false);
}

// The controls that share kTableCellFlags; the bag cells have flags of their own.
bool IsTableControl(int control)
{
    return control == dine_controls::kMenuCells || control == dine_controls::kDishChoiceCells ||
        control == dine_controls::kDimmableCells;
}

// The script field names of one ingredient of a recipe, so that the filled and the empty table are
// written by a loop over the same names.
struct StuffFieldNames {
    const char* id;
    const char* needed;
    const char* had;
};

}  // namespace

// Without the upgrade logic the kitchen counts as not built.
int CFamilyDineUILogic::KitchenLevel() const
{
    return kinhall::peers::ValidItemLevel(kKitchenItemId);
}

// Bounds every walk over the stuff array: a received count above kMaxDineStuff is cut to it, so no
// index runs past the entries.
int CFamilyDineUILogic::StuffCount() const { return std::min<int>(m_dineInfo.stuffCount, kMaxDineStuff); }

// The count of the last stuff entry of that item: the server lists an item again when its
// count changes.
int CFamilyDineUILogic::FamilyStuffCount(int itemId) const
{
    int count = 0;
    for (int i = 0; i < StuffCount(); ++i)
        if (m_dineInfo.stuff[i].itemId.get() == itemId)
            count = m_dineInfo.stuff[i].count.get();
    return count;
}

int CFamilyDineUILogic::GetKitchenInfo(lua_State* state)
{
    const int menuCount = m_recipeTable != nullptr ? m_recipeTable->GetRowCount() : m_dineInfo.menuCount;
    const char* const valueNames[kDineKitchenValues] = {
        UNSCRAMBLED("nValue1"), UNSCRAMBLED("nValue2"), UNSCRAMBLED("nValue3"), UNSCRAMBLED("nValue4"),
        UNSCRAMBLED("nValue5"), UNSCRAMBLED("nValue6"), UNSCRAMBLED("nValue7"),
    };
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nMenuCount"), menuCount);
    table.Int(UNSCRAMBLED("nStuffCount"), m_dineInfo.stuffCount);
    table.Int("nValidKitchenLevel", KitchenLevel());
    for (int i = 0; i < kDineKitchenValues; ++i)
        table.Int(valueNames[i], m_dineInfo.kitchenValues[i].value.get());
    return table.Pushed();
}

int CFamilyDineUILogic::GetMenuInfo(lua_State* state)
{
    const int index = ScriptInteger(state, 1);
    static char nameText[kMenuTextSize];
    static char qualityText[kMenuTextSize];
    const StuffFieldNames stuffNames[kRecipeStuffs] = {
        {UNSCRAMBLED("nStuffId1"), UNSCRAMBLED("nStuffNeed1"), UNSCRAMBLED("nStuffHave1")},
        {UNSCRAMBLED("nStuffId2"), UNSCRAMBLED("nStuffNeed2"), UNSCRAMBLED("nStuffHave2")},
        {UNSCRAMBLED("nStuffId3"), UNSCRAMBLED("nStuffNeed3"), UNSCRAMBLED("nStuffHave3")},
    };
    const bool inTable = m_recipeTable != nullptr && index >= 0 && index < m_recipeTable->GetRowCount();
    const auto row = inTable ? kinhall::ReadRow<DineRecipeRow>(m_recipeTable->GetRowAt(index)) : std::nullopt;
    kinhall::ScriptTable table(m_tableHelper, state);
    if (!row) {
        table.Int(UNSCRAMBLED("nId"), 0);
        table.Text(UNSCRAMBLED("szName"), "");
        table.Text(UNSCRAMBLED("szQuality"), "");
        for (const StuffFieldNames& names : stuffNames) {
            table.Int(names.id, 0);
            table.Int(names.needed, 0);
            table.Int(names.had, 0);
        }
        return table.Pushed();
    }
    nameText[0] = '\0';
    kinhall::CopyTruncated(qualityText, static_cast<int>(sizeof qualityText) - 1, UNSCRAMBLED(gbk::kDineNoQuality), false);
    IItem* dish = FindItem(kinhall::LoadField<int32_t>(row->dishItemId));
    IItemView* view = dish != nullptr ? dish->GetView() : nullptr;
    if (view != nullptr) {
        char name[kItemNameSize] = {};
        char colour[kColourCodeSize] = {};
        std::strcpy(colour, UNSCRAMBLED("/C00"));
        view->GetName(name, sizeof name, colour, sizeof colour);
        TerminateField(name);
        colour[sizeof colour - 1] = '\0';
        const char* shownColour = row->kitchenLevel > KitchenLevel() ? kUncookableColour : colour;
        JoinColoured(nameText, sizeof nameText, shownColour, name);
        if (const char* quality = DishQualityText(row->quality))
            JoinColoured(qualityText, sizeof qualityText, shownColour, quality);
    }
    table.Int(UNSCRAMBLED("nId"), kinhall::LoadField<int32_t>(row->rowId));
    table.Text(UNSCRAMBLED("szName"), nameText);
    table.Text(UNSCRAMBLED("szQuality"), qualityText);
    table.Int("nNeedValidKitchenLevel", row->kitchenLevel);
    for (int i = 0; i < kRecipeStuffs; ++i) {
        const int stuffId = kinhall::LoadField<int32_t>(row->stuff[i].itemId);
        table.Int(stuffNames[i].id, stuffId);
        table.Int(stuffNames[i].needed, kinhall::LoadField<uint16_t>(row->stuff[i].needed));
        table.Int(stuffNames[i].had, FamilyStuffCount(stuffId));
    }
    return table.Pushed();
}

int CFamilyDineUILogic::GetStuffItemInfo(lua_State* state)
{
    const int index = ScriptInteger(state, 1);
    static char nameText[kStuffTextSize];
    nameText[0] = '\0';
    int itemId = 0;
    int count = 0;
    if (index >= 0 && index < StuffCount() && m_itemTable != nullptr) {
        const DineStuffEntry& entry = m_dineInfo.stuff[index];
        itemId = entry.itemId.get();
        count = entry.count.get();
        if (const auto row = kinhall::ReadRow<ItemTableRow>(m_itemTable->FindRow(itemId, kItemIdColumn))) {
            const int quality = row->quality >= 0 && row->quality < kStuffQualities ? row->quality : 0;
            const std::string name = kinhall::FullWidthFieldText(row->name);
            JoinColoured(nameText, sizeof nameText, StuffColour(quality), name.c_str());
        }
    }
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Text(UNSCRAMBLED("szName"), nameText);
    table.Int(UNSCRAMBLED("nId"), itemId);
    table.Int(UNSCRAMBLED("nCount"), count);
    return table.Pushed();
}

// Finds the recipe by its id column and returns the dish it makes, or null if the row, a table or
// the item system is absent.
IItem* CFamilyDineUILogic::DishItemOfRow(int rowId)
{
    const auto row =
        m_recipeTable != nullptr ? kinhall::ReadRow<DineRecipeRow>(m_recipeTable->FindRow(rowId, kRowIdColumn))
                                 : std::nullopt;
    if (!row || m_itemSystem == nullptr)
        return nullptr;
    return FindItem(kinhall::LoadField<int32_t>(row->dishItemId));
}

// The table and stuff bag cells return 1 even when no item is found and nothing is drawn, so the
// result tells whose control it is, not whether something was painted.
int CFamilyDineUILogic::DrawCell(const CellDraw& record)
{
    const int dimmed = record.cellState != kSelectedCellState ? 1 : 0;
    switch (record.controlId) {
    case dine_controls::kDishChoiceCells:
    case dine_controls::kDimmableCells: {
        IItem* item = FindItem(record.itemId);
        IItemView* view = item != nullptr ? item->GetView() : nullptr;
        if (view != nullptr) {
            // Written before each draw, 0 as well as 1, so a cell that becomes selected loses the
            // mark of an earlier draw. The dish choice cells share this branch but leave the
            // item's value alone.
            if (record.controlId == dine_controls::kDimmableCells)
                item->SetValue(kDimmedValue, dimmed);
            view->Draw(&record, kItemDrawMode, 0, 0, 0, 0, 0, 0);
        }
        return 1;
    }
    case dine_controls::kMenuCells: {
        // For menu cells the record's item id field carries a recipe row id, so it has to be
        // resolved to the dish first.
        IItem* item = DishItemOfRow(record.itemId);
        IItemView* view = item != nullptr ? item->GetView() : nullptr;
        if (view != nullptr) {
            item->SetValue(kDimmedValue, dimmed);
            view->Draw(&record, kPlainDrawMode, 0, 0, 0, 0, 0, 0);
        }
        return 1;
    }
    case dine_bags::kStuff: {
        IBagSet* bags = m_itemSystem != nullptr ? m_itemSystem->GetBagSet() : nullptr;
        // Bag cells are found by their position in the bag; the record's item id is not used.
        if (IItemView* view = bags != nullptr ? bags->GetCellView(dine_bags::kStuff, 0, record.index) : nullptr)
            view->Draw(&record, kPlainDrawMode, 0, 0, 0, 0, 0, 0);
        return 1;
    }
    case dine_controls::kAwardCells: return DrawCachedCell(record);
    default: return 0;
    }
}

// Each of the five award cells keeps the object first made for it, whatever later
// records name.
int CFamilyDineUILogic::DrawCachedCell(const CellDraw& record)
{
    // Indices count from 1: index 1 uses slot 0, and 0 or 6 is turned away before the array is
    // touched.
    if (record.index < 1 || record.index > kCachedCells)
        return 0;
    // A reference to the slot, so the object created below is stored for later draws. If creation
    // gives null the slot stays empty and the next draw tries again.
    IItem*& item = m_cellItems[record.index - 1];
    if (item == nullptr && m_itemSystem != nullptr)
        item = m_itemSystem->CreateItem(dine_items::kShown, record.itemId);
    if (IItemView* view = item != nullptr ? item->GetView() : nullptr)
        view->Draw(&record, kItemDrawMode, 0, 0, 0, 0, 0, 0);
    return 0;
}

// Returns 1 for each of the three table controls, even when there is no description; the record's
// text is then left as it came. Other controls return 0 with the record unchanged.
int CFamilyDineUILogic::GetCellTooltip(TooltipQuery& record)
{
    IItem* item = nullptr;
    // As in DrawCell, these two controls carry an item id, while the menu cells below carry a
    // recipe row id.
    if (record.controlId == dine_controls::kDishChoiceCells || record.controlId == dine_controls::kDimmableCells)
        item = m_itemSystem != nullptr ? FindItem(record.itemId) : nullptr;
    else if (record.controlId == dine_controls::kMenuCells)
        item = DishItemOfRow(record.itemId);
    else
        return 0;
    IItemView* view = item != nullptr ? item->GetView() : nullptr;
    if (const char* description = view != nullptr ? view->GetDescription(0, 0, 0) : nullptr)
        kinhall::CopyTruncated(record.text, static_cast<int>(kTooltipTextSize) - 1, description, false);
    return 1;
}

// Fills all the flags of a control it knows and returns 1; for any other control it returns 0 and
// leaves them untouched.
int CFamilyDineUILogic::QueryCellFlags(CellFlagsQuery& record)
{
    if (IsTableControl(record.controlId)) {
        std::memcpy(record.flags, kTableCellFlags, sizeof record.flags);
        return 1;
    }
    if (record.controlId == dine_bags::kStuff || record.controlId == dine_bags::kMaterial) {
        std::memcpy(record.flags, kBagCellFlags, sizeof record.flags);
        return 1;
    }
    return 0;
}
