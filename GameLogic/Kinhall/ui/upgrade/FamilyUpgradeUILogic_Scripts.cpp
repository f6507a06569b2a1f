#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <lua.hpp>

#include "ByteStream.h"
#include "FieldText.h"
#include "FormatTextSafe.h"
#include "MaterialItems.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "frame/ScriptArguments.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Items.h"
#include "host/Remind.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "protocol/FamilyProtocolHandler.h"
#include "texts/GbkTexts.h"
#include "ui/WindowPeers.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace {

namespace materials = kinhall::material_items;
// The hall table lists upkeep and stock in this order of the four materials.
constexpr int32_t kHallMaterialOrder[] = {materials::kWood, materials::kMortar, materials::kStone,
                                          materials::kCrystal};
// The loops over materials run to this count, so the key arrays, the two material orders and the
// amount arrays of a row must each hold at least four entries.
constexpr int kDetailAmounts = 4;

constexpr int kNoPermissionToStart = 22233;
constexpr int kNoPermissionToCancel = 22267;
constexpr int kNotEnoughAgate = 55214;
constexpr int kStartQuestion = 52300;
constexpr int kCancelQuestion = 52301;
constexpr int kLeaderPosition = 2;
constexpr int kSubLeaderPosition = 3;
// Stands both for an unselected place and for a script number that does not fit an int, so such a
// number given as the index to SelectUpgradeItem leaves nothing to confirm.
constexpr int kNoPlace = -1;
// The hall has two numbers that must not be mixed: 0 as the target of a confirm or cancel
// question, and 1 as the item id of its entry in the upgrade queue.
constexpr int kHallTarget = 0;
constexpr int kHallQueueId = 1;

constexpr char kSourceFile[] = "FamilyUpgradeUILogic";
constexpr int kNoHallLevelLine = 426;
constexpr int kNoItemLevelLine = 579;
constexpr int kReportLevel = 3;

constexpr int kPercent = 100;
constexpr int kBuildingInfoKind = 24;
constexpr int kTechnologyInfoKind = 25;
// A slot stays idle when no queue entry fills it. It becomes paused only from running, when the
// family has unmaintained days.
constexpr int kSlotIdle = 0;
constexpr int kSlotRunning = 1;
constexpr int kSlotPaused = 2;
constexpr int kTerritoryUpkeepExtra = 10;
constexpr int kLineSize = 256;
constexpr int kBuildingRequirementSize = 30;

// The office slot options and their prices in agate.
constexpr int kOfficeSlotPrices[] = {2000, 1000, 500};

// A script's number, truncated toward zero; out of the int range it reads as none.
int NumberArgument(lua_State* state, int index) { return kinhall::ScriptIntegerOr(state, index, kNoPlace); }

int DaysUnmaintained()
{
    IFamily* family = kinhall::peers::MainFamily();
    return family != nullptr ? family->GetDaysUnmaintained() : 0;
}

bool MayLeadUpgrades()
{
    const int position = kinhall::peers::MyPosition();
    return position == kLeaderPosition || position == kSubLeaderPosition;
}

// Amounts are signed 16-bit values in the row; they are widened to int here, before they go to the
// script.
int Amount(const MaterialAmount& pair) { return kinhall::LoadField<int16_t>(pair.amount); }

// The text of a host record, or the empty text without the record.
const char* RecordText(const void* record, int offset)
{
    return record != nullptr ? static_cast<const char*>(record) + offset : "";
}

// A progress slot of the window: the building or the technology upgrade.
struct ProgressSlot {
    // The defaults describe an empty slot, and GetUpgradeProgress sends them as they are when the
    // queue has nothing for it. Times are in seconds. The name is an owned copy because
    // FormatQueueEntryName reuses its buffers.
    int state = kSlotIdle;
    int32_t total = 0;
    int32_t elapsed = 0;
    int32_t remaining = 0;
    int32_t id = 0;
    std::string name;
};

// Whole percent, rounded down: 1350 of 5400 seconds gives 25, and 999 of 1000 gives 99, so 100
// appears only once the full time has elapsed. An idle slot has a total of 0 and returns before
// the division.
int32_t Percent(const ProgressSlot& slot)
{
    if (slot.total == 0)
        return 0;
    // Both sides are the server's 32-bit values taken as unsigned, so the product fits.
    const uint64_t elapsed = static_cast<uint32_t>(slot.elapsed);
    const uint64_t total = static_cast<uint32_t>(slot.total);
    return static_cast<int32_t>(static_cast<uint32_t>(elapsed * kPercent / total));
}

}  // namespace

// Without the table helper the window gets an empty table, and nothing is asked for it.
int CFamilyUpgradeUILogic::GetHallInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_tableHelper == nullptr)
        return table.Pushed();
    const char* validity = UNSCRAMBLED("nValid");
    int level = GetFamilyLevel();
    if (level == 0) {
        if (IReporter* reporter = Kernel() != nullptr ? Kernel()->GetReporter() : nullptr)
            reporter->Report(kReportLevel, kSourceFile, kNoHallLevelLine, UNSCRAMBLED("family level is 0"));
        level = 1;
    }
    const HallLevelRow* row = FindHallRow(level);
    if (row == nullptr) {
        table.Int(validity, 0);
        return table.Pushed();
    }
    const std::map<int32_t, int32_t> totals = BuildUpkeepTotals();
    table.Int(validity, 1);
    table.Int(UNSCRAMBLED("nHallFigure"), m_block.hallFigure.get());
    table.Int(UNSCRAMBLED("nHallLevel"), level);
    table.Int(UNSCRAMBLED("nLevelFigure"), kinhall::LoadField<int16_t>(row->figure));
    table.Int(UNSCRAMBLED("nNeedItemLevel"), kinhall::LoadField<int16_t>(row->requiredItemLevel));
    table.Int(UNSCRAMBLED("nNeedItemCount"), kinhall::LoadField<int16_t>(row->requiredItemCount));
    table.Int(UNSCRAMBLED("nDaysUnmaintained"), DaysUnmaintained());
    const char* upkeepKeys[] = {UNSCRAMBLED("nUpkeep1"), UNSCRAMBLED("nUpkeep2"), UNSCRAMBLED("nUpkeep3"),
                                UNSCRAMBLED("nUpkeep4")};
    for (int i = 0; i < kDetailAmounts; ++i) {
        const auto total = totals.find(kHallMaterialOrder[i]);
        table.Int(upkeepKeys[i], total != totals.end() ? total->second : 0);
    }
    const char* stockKeys[] = {UNSCRAMBLED("nStock1"), UNSCRAMBLED("nStock2"), UNSCRAMBLED("nStock3"),
                               UNSCRAMBLED("nStock4")};
    for (int i = 0; i < kDetailAmounts; ++i)
        table.Int(stockKeys[i], StockAmount(kHallMaterialOrder[i]));
    table.Int(UNSCRAMBLED("nAgate"), StockAmount(materials::kAgate));
    table.Int(UNSCRAMBLED("nHallState"), m_block.hallState);
    return table.Pushed();
}

int CFamilyUpgradeUILogic::GetItemDetail(lua_State* state)
{
    const int category = NumberArgument(state, 1);
    const int index = NumberArgument(state, 2);
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_tableHelper == nullptr)
        return table.Pushed();
    const char* validity = UNSCRAMBLED("nValid");
    if (category == 0 && index == 0)
        FillHallDetail(table, validity);
    else
        FillUpgradeItemDetail(table, validity, GetUpgradeItem(category, index));
    return table.Pushed();
}

namespace {

// The fields the hall and an upgrade item share, in the order they are set.
struct DetailFields {
    // The text and amount pointers are borrowed from rows, host records and the caller's local
    // strings, and need to live only until SetDetailFields returns. Both callers fill this struct
    // by position, so inserting or swapping a member means changing both lists as well.
    const char* name;
    const char* categoryName;
    int level;
    int validLevel;
    const MaterialAmount* upkeep;
    const MaterialAmount* cost;
    const MaterialAmount* nextUpkeep;  // null without a next level
    const char* description;
    const char* nextDescription;
    const char* hallRequirement;
    const char* buildingRequirement;
    const char* friendRequirement;
    bool hallMet;
    bool buildingMet;
    bool friendMet;
    uint32_t durationSeconds;
};

void SetDetailFields(kinhall::ScriptTable& table, const DetailFields& fields)
{
    table.Text(UNSCRAMBLED("szName"), fields.name);
    table.Text(UNSCRAMBLED("szCategory"), fields.categoryName);
    table.Int(UNSCRAMBLED("nLevel"), fields.level);
    table.Int(UNSCRAMBLED("nValidLevel"), fields.validLevel);
    const char* upkeepKeys[] = {UNSCRAMBLED("nUpkeep1"), UNSCRAMBLED("nUpkeep2"), UNSCRAMBLED("nUpkeep3"),
                                UNSCRAMBLED("nUpkeep4")};
    const char* costKeys[] = {UNSCRAMBLED("nCost1"), UNSCRAMBLED("nCost2"), UNSCRAMBLED("nCost3"),
                              UNSCRAMBLED("nCost4")};
    const char* nextKeys[] = {UNSCRAMBLED("nNextUpkeep1"), UNSCRAMBLED("nNextUpkeep2"), UNSCRAMBLED("nNextUpkeep3"),
                              UNSCRAMBLED("nNextUpkeep4")};
    for (int i = 0; i < kDetailAmounts; ++i)
        table.Int(upkeepKeys[i], Amount(fields.upkeep[i]));
    for (int i = 0; i < kDetailAmounts; ++i)
        table.Int(costKeys[i], Amount(fields.cost[i]));
    for (int i = 0; i < kDetailAmounts; ++i)
        table.Int(nextKeys[i], fields.nextUpkeep != nullptr ? Amount(fields.nextUpkeep[i]) : 0);
    table.Text(UNSCRAMBLED("szDescription"), fields.description);
    table.Text(UNSCRAMBLED("szNextDescription"), fields.nextDescription);
    table.Text(UNSCRAMBLED("szNeedHallLevel"), fields.hallRequirement);
    table.Text(UNSCRAMBLED("szNeedBuildings"), fields.buildingRequirement);
    table.Text(UNSCRAMBLED("szNeedFriendship"), fields.friendRequirement);
    table.Int(UNSCRAMBLED("nHallLevelMet"), fields.hallMet ? 1 : 0);
    table.Int(UNSCRAMBLED("nBuildingsMet"), fields.buildingMet ? 1 : 0);
    table.Int(UNSCRAMBLED("nFriendshipMet"), fields.friendMet ? 1 : 0);
    const char* duration = CFamilyUpgradeUILogic::FormatDuration(fields.durationSeconds);
    table.Text(UNSCRAMBLED("szDuration"), duration);
}

uint32_t MinutesToSeconds(const uint8_t (&minutes)[4])
{
    return static_cast<uint32_t>(kinhall::LoadField<int32_t>(minutes)) * kinhall::kSecondsPerMinute;
}

}  // namespace

void CFamilyUpgradeUILogic::FillHallDetail(kinhall::ScriptTable& table, const char* validity)
{
    const int level = GetFamilyLevel();
    const HallLevelRow* row = FindHallRow(level);
    if (row == nullptr || m_entities == nullptr) {
        table.Int(validity, 0);
        return;
    }
    const HallLevelRow* next = FindHallRow(level + 1);
    const int required = kinhall::LoadField<int16_t>(row->requiredItemCount);
    const int requiredLevel = kinhall::LoadField<int16_t>(row->requiredItemLevel);
    char buildings[kBuildingRequirementSize] = {};
    kinhall::FormatTextSafe(buildings, sizeof buildings, true, UNSCRAMBLED(gbk::kBuildingRequirementFormat), required,
                            requiredLevel);
    // The host's description fields are terminated inside their width.
    const std::string description = kinhall::FullWidthFieldText(row->description);
    const std::string nextDescription = next != nullptr ? kinhall::FullWidthFieldText(next->description) : "";
    table.Int(validity, 1);
    SetDetailFields(table,
                    {UNSCRAMBLED(gbk::kFamilyHallName), UNSCRAMBLED(gbk::kMainBuildingName), level, level, row->upkeep,
                     row->cost, next != nullptr ? next->upkeep : nullptr, description.c_str(), nextDescription.c_str(),
                     UNSCRAMBLED(gbk::kMemberFixedText), buildings, UNSCRAMBLED(gbk::kMemberFixedText), true,
                     HasItemsAtLevel(required, requiredLevel), true, MinutesToSeconds(row->durationMinutes)});
}

void CFamilyUpgradeUILogic::FillUpgradeItemDetail(kinhall::ScriptTable& table, const char* validity, int item)
{
    int level = GetItemLevel(item);
    if (item == 0 || level == 0) {
        if (IReporter* reporter = Kernel() != nullptr ? Kernel()->GetReporter() : nullptr)
            reporter->Report(kReportLevel, kSourceFile, kNoItemLevelLine, UNSCRAMBLED("no level of item %d"), item);
        level = 1;
    }
    const UpgradeItemRow* row = FindItemRow(level, item);
    const UpgradeItemRow* next = FindItemRow(level + 1, item);
    IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(item, 1, 0) : nullptr;
    const void* info = entity != nullptr ? entity->GetLevelInfo(level) : nullptr;
    if (row == nullptr || info == nullptr) {
        table.Int(validity, 0);
        return;
    }
    const void* nextInfo = entity->GetLevelInfo(level + 1);
    const std::string name = GetEntityName(item);
    const std::string categoryName = GetCategoryName(*row);
    bool hallMet = false;
    const std::string hallRequirement = FormatRequirement(RequirementMode::HallLevel, *row, &hallMet);
    bool friendMet = false;
    const std::string friendRequirement = FormatRequirement(RequirementMode::Friendship, *row, &friendMet);
    table.Int(validity, 1);
    SetDetailFields(table,
                    {name.c_str(), categoryName.c_str(), level, GetValidItemLevel(item), row->upkeep, row->cost,
                     next != nullptr ? next->upkeep : nullptr, RecordText(info, kLevelInfoTextOffset),
                     RecordText(nextInfo, kLevelInfoTextOffset), hallRequirement.c_str(),
                     UNSCRAMBLED(gbk::kNoRequirementText), friendRequirement.c_str(), hallMet, true, friendMet,
                     MinutesToSeconds(row->durationMinutes)});
}

int CFamilyUpgradeUILogic::GetUpgradeProgress(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_tableHelper == nullptr)
        return table.Pushed();
    ProgressSlot building;
    ProgressSlot technology;
    for (int i = 0; i < kMaxQueuedUpgrades; ++i) {
        const UpgradeQueueEntry& entry = m_view[i];
        const int32_t id = entry.itemId.get();
        const int32_t elapsed = entry.elapsedSeconds.get();
        ProgressSlot* slot = nullptr;
        int32_t shownId = 0;
        uint32_t total = 0;
        if (id == 0)
            continue;
        if (id == kHallQueueId) {
            const HallLevelRow* row = FindHallRow(entry.targetLevel - 1);
            if (row == nullptr)
                continue;
            slot = &building;
            total = MinutesToSeconds(row->durationMinutes);
        } else {
            IUpgradeEntity* entity = m_entities != nullptr ? m_entities->GetEntity(id, 1, 0) : nullptr;
            const void* entityInfo = entity != nullptr ? entity->GetInfo() : nullptr;
            if (entityInfo == nullptr)
                continue;
            const uint8_t kind = static_cast<const uint8_t*>(entityInfo)[kEntityInfoKindOffset];
            slot = kind == kBuildingInfoKind ? &building : kind == kTechnologyInfoKind ? &technology : nullptr;
            const UpgradeItemRow* row = FindItemRow(entry.targetLevel - 1, id);
            if (slot == nullptr || row == nullptr)
                continue;
            total = MinutesToSeconds(row->durationMinutes);
            shownId = id;
        }
        const char* name = FormatQueueEntryName(i);
        slot->total = static_cast<int32_t>(total);
        slot->elapsed = elapsed;
        slot->remaining = static_cast<int32_t>(total - static_cast<uint32_t>(elapsed));
        slot->id = shownId;
        slot->state = kSlotRunning;
        slot->name = name != nullptr ? name : "";
    }
    if (DaysUnmaintained() > 0) {
        for (ProgressSlot* slot : {&building, &technology}) {
            if (slot->state == kSlotRunning)
                slot->state = kSlotPaused;
        }
    }
    table.Int(UNSCRAMBLED("nBuildingState"), building.state);
    table.Int(UNSCRAMBLED("nTechnologyState"), technology.state);
    table.Int(UNSCRAMBLED("nBuildingPercent"), Percent(building));
    table.Int(UNSCRAMBLED("nTechnologyPercent"), Percent(technology));
    table.Text(UNSCRAMBLED("szBuildingTime"), FormatRemainingTime(building.remaining));
    table.Text(UNSCRAMBLED("szTechnologyTime"), FormatRemainingTime(technology.remaining));
    table.Text(UNSCRAMBLED("szBuildingName"), building.name.c_str());
    table.Text(UNSCRAMBLED("szTechnologyName"), technology.name.c_str());
    table.Int(UNSCRAMBLED("nBuildingId"), building.id);
    table.Int(UNSCRAMBLED("nTechnologyId"), technology.id);
    return table.Pushed();
}

int CFamilyUpgradeUILogic::SelectUpgradeItem(lua_State* state)
{
    // Only stores the pair; neither number is checked against the items here. The tooltip and
    // drawing code use the stored category too, so this call also decides what the cells show.
    m_selectedCategory = NumberArgument(state, 1);
    m_selectedIndex = NumberArgument(state, 2);
    return 0;
}

// Asks whether to start the selected upgrade. The checks run in order: no selection ends silently,
// a missing right shows its own message, and only then is the target named in the question. An
// empty item id also ends silently and keeps the earlier m_confirmTarget.
int CFamilyUpgradeUILogic::ConfirmUpgrade(lua_State*)
{
    if (m_selectedIndex == kNoPlace)
        return 0;
    if (!MayLeadUpgrades()) {
        if (m_tipHost != nullptr)
            m_tipHost->ShowTip(kNoPermissionToStart, kTipReserved);
        return 0;
    }
    if (m_tipHost == nullptr)
        return 0;
    if (IsPlace(0, 0)) {
        m_tipHost->ShowTipFormatted(kTipReserved, kStartQuestion, UNSCRAMBLED("%s"), UNSCRAMBLED(gbk::kFamilyHallName));
        m_confirmTarget = kHallTarget;
        return 0;
    }
    const int item = GetUpgradeItem(m_selectedCategory, m_selectedIndex);
    if (item == 0)
        return 0;
    m_tipHost->ShowTipFormatted(kTipReserved, kStartQuestion, UNSCRAMBLED("%s"), GetEntityName(item));
    m_confirmTarget = item;
    return 0;
}

int CFamilyUpgradeUILogic::RefreshUpgradeData(lua_State*)
{
    if (m_protocol == nullptr)
        return 0;
    m_protocol->RequestFamilyRecord();
    m_protocol->RequestFamilyExtraInfo();
    m_protocol->RequestFriendValues();
    m_protocol->RequestUpgradeData();
    return 0;
}

int CFamilyUpgradeUILogic::GetUpkeepList(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_tableHelper == nullptr)
        return table.Pushed();
    const char* validity = UNSCRAMBLED("nUpkeepValid");
    if (m_entities == nullptr) {
        table.Int(validity, 0);
        return table.Pushed();
    }
    table.Int(validity, 1);
    const std::map<int32_t, int32_t> totals = BuildUpkeepTotals();
    const int extra = m_family != nullptr && m_family->GetTerritoryState() >= 0 ? kTerritoryUpkeepExtra : 0;
    const char* materialKeys[] = {UNSCRAMBLED("nMaterial1"), UNSCRAMBLED("nMaterial2"), UNSCRAMBLED("nMaterial3"),
                                  UNSCRAMBLED("nMaterial4")};
    constexpr int32_t kMaterialOrder[] = {materials::kWood, materials::kStone, materials::kMortar,
                                          materials::kCrystal};
    for (const char* key : materialKeys)
        table.Int(key, 0);
    std::string list;
    char line[kLineSize];
    for (const auto& [item, amount] : totals) {
        std::memset(line, 0, sizeof line);
        const char* amountText = m_items != nullptr ? m_items->FormatItemAmount(item, amount) : "";
        kinhall::FormatTextSafe(line, sizeof line, true, UNSCRAMBLED("%s\n"), amountText != nullptr ? amountText : "");
        list += line;
        for (int i = 0; i < kDetailAmounts; ++i) {
            // The territory's extra upkeep is paid in the first three materials only.
            if (kMaterialOrder[i] == item)
                table.Int(materialKeys[i], item == materials::kCrystal ? amount : amount + extra);
        }
    }
    const int days = DaysUnmaintained();
    if (days > 0) {
        std::memset(line, 0, sizeof line);
        kinhall::FormatTextSafe(line, sizeof line, true, UNSCRAMBLED(gbk::kUnmaintainedDaysFormat), days);
        list += line;
        list += '\n';
    }
    table.Text(UNSCRAMBLED("szUpkeepList"), list.c_str());
    table.Int(UNSCRAMBLED("nDaysUnmaintained"), days);
    return table.Pushed();
}

int CFamilyUpgradeUILogic::RequestFriendValues(lua_State*)
{
    if (m_protocol == nullptr)
        return 0;
    // Set before the request goes out, so the flag already holds if the answer is handled during
    // the call. RefreshUpgradeData asks for the same values without setting it.
    m_friendRequestPending = true;
    m_protocol->RequestFriendValues();
    return 0;
}

int CFamilyUpgradeUILogic::GetFriendCount(lua_State* state)
{
    lua_pushnumber(state, static_cast<lua_Number>(m_friendValues.size()));
    return 1;
}

int CFamilyUpgradeUILogic::GetFriendInfo(lua_State* state)
{
    const int index = NumberArgument(state, 1);
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_tableHelper == nullptr)
        return table.Pushed();
    const char* validity = UNSCRAMBLED("nValid");
    const bool inList = index >= 0 && static_cast<size_t>(index) < m_friendValues.size();
    const FriendKindRow* row = inList ? FindFriendKind(m_friendValues[static_cast<size_t>(index)].kind) : nullptr;
    const void* record =
        row != nullptr && m_resources != nullptr ? m_resources->GetRecord(kinhall::LoadField<int32_t>(row->recordId))
                                                 : nullptr;
    if (record == nullptr) {
        table.Int(validity, 0);
        return table.Pushed();
    }
    std::string items;
    for (const auto& itemId : row->itemIds) {
        const int32_t id = kinhall::LoadField<int32_t>(itemId);
        const void* itemRecord = id != 0 && m_items != nullptr ? m_items->GetItemRecord(id) : nullptr;
        if (itemRecord == nullptr)
            break;
        if (!items.empty())
            items += UNSCRAMBLED(gbk::kItemNameSeparator);
        items += RecordText(itemRecord, kItemRecordNameOffset);
    }
    const std::string name = kinhall::FullWidthFieldText(row->name);
    const std::string text = kinhall::FullWidthFieldText(row->text);
    const FriendStageResult stage = GetFriendStage(GetFriendValue(kinhall::LoadField<int16_t>(row->kind)), *row);
    table.Int(validity, 1);
    table.Text(UNSCRAMBLED("szName"), name.c_str());
    table.Text(UNSCRAMBLED("szRecordText"), RecordText(record, kRecordTextOffset));
    table.Text(UNSCRAMBLED("szItems"), items.c_str());
    table.Text(UNSCRAMBLED("szText"), text.c_str());
    table.Int(UNSCRAMBLED("nRemaining"), stage.remaining);
    table.Int(UNSCRAMBLED("nThreshold"), stage.threshold);
    table.Text(UNSCRAMBLED("szStage"), stage.name);
    table.Int(UNSCRAMBLED("nMark"), stage.mark);
    return table.Pushed();
}

// Asks whether to cancel an upgrade and remembers the id in m_cancelTarget. The id is 0 for the
// hall and the item id otherwise, as GetUpgradeProgress reports it. Whether that upgrade is in the
// queue is not checked here.
int CFamilyUpgradeUILogic::ConfirmCancelUpgrade(lua_State* state)
{
    const int id = NumberArgument(state, 1);
    if (!MayLeadUpgrades()) {
        if (m_tipHost != nullptr)
            m_tipHost->ShowTip(kNoPermissionToCancel, kTipReserved);
        return 0;
    }
    if (m_tipHost == nullptr)
        return 0;
    const char* name = id == kHallTarget ? UNSCRAMBLED(gbk::kFamilyHallName) : GetEntityName(id);
    m_tipHost->ShowTipFormatted(kTipReserved, kCancelQuestion, UNSCRAMBLED("%s"), name);
    m_cancelTarget = id;
    return 0;
}

int CFamilyUpgradeUILogic::ShowOfficialInfo(lua_State*)
{
    if (CFamily* family = CFamily::Instance())
        family->PushOfficialInfo();
    return 0;
}

int CFamilyUpgradeUILogic::AddOfficialSlot(lua_State* state)
{
    constexpr int kOneArgument = 1;
    if (lua_gettop(state) != kOneArgument)
        return 0;
    // Not lua_tointeger: its conversion of a number past the integer range is undefined,
    // and a 32-bit Lua built for the x87 keeps the low word, reading 2^32 + 1 as option 1.
    const int option = NumberArgument(state, 1);
    if (option < 1 || option > static_cast<int>(std::size(kOfficeSlotPrices)))
        return 0;
    const int price = kOfficeSlotPrices[option - 1];
    IFamily* family = kinhall::peers::MainFamily();
    const int agate = family != nullptr ? family->GetFamilyAgate() : 0;
    if (agate < price) {
        if (m_tipHost != nullptr)
            m_tipHost->ShowTip(kNotEnoughAgate, kTipReserved);
    } else if (m_protocol != nullptr)
        m_protocol->AddOfficialSlot(option);
    return 0;
}
