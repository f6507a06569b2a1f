#include "ui/main/FamilyMainUILogic.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>

#include <lua.hpp>

#include "ByteStream.h"
#include "FamilyQueries.h"
#include "FormatTextSafe.h"
#include "Scramble.h"
#include "TimeUnits.h"
#include "frame/HostRow.h"
#include "frame/ScriptTable.h"
#include "host/Actors.h"
#include "host/Entities.h"
#include "host/GameUI.h"
#include "host/Tables.h"
#include "model/Family.h"
#include "model/FamilyMember.h"
#include "model/FamilyOffices.h"
#include "protocol/FamilyRecords.h"
#include "texts/GbkTexts.h"
#include "ui/main/MainWindowRows.h"
#include "ui/main/MainWindowTexts.h"

namespace {

constexpr int kNotAMemberPosition = 7;
constexpr uint8_t kHallUpgradeRunning = 3;
constexpr int kHallRowColumn = 2;
constexpr int kNoNextHallRow = -1;
constexpr size_t kShownQueueEntries = 2;
constexpr size_t kUpgradeTextSize = 260;
constexpr size_t kIdTextSize = 128;
constexpr int64_t kSecondsPerMinute = kinhall::kSecondsPerMinute;
constexpr int64_t kPercent = 100;

// Ties a stock item to the three table fields that show it. The third value stands before the
// second, and the initialisers in SetMaterials have to keep that order.
struct MaterialKeys {
    int32_t itemId;
    const char* amount;
    const char* third;
    const char* second;
};

// The window's two progress slots: the hall or a building, and a technology. The keys
// are kept scrambled until used.
struct UpgradeSlotKeys {
    const char* percent;
    const char* name;
    const char* time;
};

constexpr UpgradeSlotKeys kUpgradeSlots[] = {
    {SCRAMBLED("nUpgradePercent1"), SCRAMBLED("szUpgrade1"), SCRAMBLED("szUpgradeTime1")},
    {SCRAMBLED("nUpgradePercent2"), SCRAMBLED("szUpgrade2"), SCRAMBLED("szUpgradeTime2")},
};
constexpr size_t kBuildingSlot = 0;
constexpr size_t kTechnologySlot = 1;

void ClearUpgradeSlot(kinhall::ScriptTable& table, const UpgradeSlotKeys& slot)
{
    table.Int(kinhall::UnscrambleText(slot.percent), 0);
    table.Text(kinhall::UnscrambleText(slot.name), "");
    table.Text(kinhall::UnscrambleText(slot.time), "");
}

// The office keys by position index 1..3 (positions 3 to 5); the leader has none.
const char* OfficeKey(int positionIndex)
{
    // These are only the first part of a field name; SetOffices appends the slot index. The
    // spelling is part of the name the scripts use, "szLeder" included.
    switch (positionIndex) {
    case 1: return "szSubFamilyLeader";
    case 2: return "szLeder";
    case 3: return "szHaller";
    default: return nullptr;
    }
}

// Gives the holder's name or a fixed text for an empty or locked office; both locked states read
// the same. Null means an unknown state, and the field is then left out. The name belongs to the
// slot, so the pointer must not outlive it.
const char* OfficeText(const FamilyOfficialSlot& slot)
{
    switch (slot.state) {
    case kSlotOccupied: return slot.name.c_str();
    case kSlotVacant: return UNSCRAMBLED(gbk::kOfficeVacant);
    case kSlotFirstLocked:
    case kSlotLocked: return UNSCRAMBLED(gbk::kOfficeLocked);
    default: return nullptr;
    }
}

const MaterialStockEntry* FindStock(const FamilyRecord& record, int32_t itemId)
{
    for (const MaterialStockEntry& entry : record.materials)
        if (entry.itemId.get() == itemId)
            return &entry;
    return nullptr;
}

// 0 for an upgrade without duration; computed in 64 bits, as the server's values may be
// large enough to overflow the product.
int32_t UnsignedPercent(uint32_t elapsedSeconds, int32_t minutes)
{
    // The inner cast to 32 bits keeps a negative value from being widened with its sign. For 90
    // minutes the total is 5400 seconds, so 1350 elapsed seconds give 135000 / 5400 = 25. The
    // result is not capped: 5400 seconds of a 60-minute upgrade give 150.
    const uint64_t total = static_cast<uint64_t>(static_cast<uint32_t>(minutes)) * kSecondsPerMinute;
    return total == 0 ? 0 : static_cast<int32_t>(static_cast<uint64_t>(elapsedSeconds) * kPercent / total);
}

// The signed counterpart, used for queue entries, whose elapsed time is read as signed: -30
// seconds of one minute give -50. A zero duration again yields 0, which avoids dividing by it.
int32_t SignedPercent(int32_t elapsedSeconds, int32_t minutes)
{
    const int64_t total = static_cast<int64_t>(minutes) * kSecondsPerMinute;
    return total == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(elapsedSeconds) * kPercent / total);
}

// The sample family, a debug aid for the window's scripts: seven members, of whom only
// the fourth has an id (the local player's).
struct SampleMember {
    int8_t position;
    uint8_t online;
    int32_t mapId;
    int8_t job;
    int8_t gender;
    int16_t level;
    int32_t value31;
    int32_t lastOnline;
};

// The values follow the field order of SampleMember. The first row reads position 2, online, map
// 1, job 1, gender 1, level 33, and then value31 and lastOnline.
constexpr SampleMember kSampleMembers[] = {
    {2, 1, 1, 1, 1, 33, 121200, 1240902471}, {5, 1, 2, 2, 2, 33, 121211, 1240900471},
    {5, 0, 3, 3, 2, 22, 121233, 1240902471}, {5, 1, 4, 2, 1, 11, 121233, 1200902471},
    {5, 0, 5, 1, 2, 44, 121244, 1240906432}, {4, 0, 6, 2, 1, 66, 121266, 1244902471},
    {3, 1, 0, 3, 1, 77, 121277, 1240502471},
};
// An index from 0, so 3 is the fourth row.
constexpr size_t kSampleLocalPlayer = 3;
constexpr int32_t kSampleRecordHead = 88;
constexpr uint64_t kSampleFamilyId = 99999;
constexpr uint8_t kSampleUpgradeState = 3;

// Copies a text into a field, always ending inside it.
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    // Writes at most N - 1 characters and the terminator; with N = 8, "Sampleleader" becomes
    // "Samplel".
    std::snprintf(field, N, "%s", text);
}

}  // namespace

int CFamilyMainUILogic::GetFamilyAgateInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nInfoValid"), m_family != nullptr ? 1 : 0);
    if (m_family != nullptr)
        table.Int(UNSCRAMBLED("nAgateAmount"), m_family->GetFamilyAgate());
    return table.Pushed();
}

int CFamilyMainUILogic::GetFamilyFlag(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    if (m_family != nullptr && m_family->HasFamily())
        table.Int(UNSCRAMBLED("nApplySetting"), m_family->GetApplySetting());
    return table.Pushed();
}

int CFamilyMainUILogic::GetFamilyInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    table.Int(UNSCRAMBLED("nInfoValid"), 0);
    if (m_family == nullptr)
        return table.Pushed();
    table.Int(UNSCRAMBLED("nInfoValid"), 1);
    table.Int(UNSCRAMBLED("nHasFamily"), 0);
    table.Int(UNSCRAMBLED("nTalkRoomId"), m_talkRoomId);
    table.Int(UNSCRAMBLED("nTerritoryFlag"), m_territoryFlag);
    if (!m_family->HasFamily())
        return table.Pushed();
    SetFamilyTexts(table);
    SetOffices(table);
    SetFamilyStar(table);
    SetMaterials(table);
    SetUpgradeProgress(table);
    return table.Pushed();
}

// The star's name and votes are the family-star window's; without it there is no star.
void CFamilyMainUILogic::SetFamilyStar(kinhall::ScriptTable& table)
{
    const char* name = m_starLogic != nullptr ? m_starLogic->GetStarName() : nullptr;
    table.Text("LastStar", name != nullptr ? name : "");
    table.Int("VoteSum", m_starLogic != nullptr ? m_starLogic->GetStarVoteCount() : 0);
}

void CFamilyMainUILogic::SetFamilyTexts(kinhall::ScriptTable& table)
{
    IFamily& family = *m_family;
    const IFamilyMember* leader = family.GetLeader();
    const IFamilyMember* me = FindMember(GetMainPlayerId());
    table.Text(UNSCRAMBLED("szFamilyName"), family.GetFamilyName());
    table.Text(UNSCRAMBLED("szLeaderName"), leader != nullptr ? leader->GetName() : "");
    table.Int(UNSCRAMBLED("nFamilyLevel"), family.GetFamilyLevel());
    table.Int(UNSCRAMBLED("nInfoValue1"), family.GetInfoValue1());
    table.Int(UNSCRAMBLED("nInfoValue2"), family.GetInfoValue2());
    table.Int(UNSCRAMBLED("nInfoValue4"), family.GetInfoValue4());
    table.Int(UNSCRAMBLED("nInfoValue3"), family.GetInfoValue3());
    table.Int(UNSCRAMBLED("nRecordHead"), family.GetRecordHead());
    table.Int(UNSCRAMBLED("nInfoValue6"), family.GetInfoValue6());
    table.Int(UNSCRAMBLED("nInfoValue5"), family.GetInfoValue5());
    table.Text(UNSCRAMBLED("szDeclaration"), family.GetDeclaration());
    table.Text(UNSCRAMBLED("szNotice"), family.GetNotice());
    table.Text(UNSCRAMBLED("szRecordLeaderName"), family.GetLeaderName());
    table.Int(UNSCRAMBLED("nUpgradeState"), family.GetUpgradeState());
    table.Int(UNSCRAMBLED("nMemberListKind"), m_memberListKind);
    table.Int(UNSCRAMBLED("nMemberCount"), family.GetMemberCount());
    table.Int(UNSCRAMBLED("nOnlineCount"), family.GetOnlineMemberCount());
    table.Int(UNSCRAMBLED("nHasFamily"), 1);
    table.Int(UNSCRAMBLED("nIsLeader"), IsLeader() ? 1 : 0);
    table.Int(UNSCRAMBLED("nMyPosition"),
              me != nullptr && LocalPlayer() != nullptr ? me->GetPosition() : kNotAMemberPosition);
}

void CFamilyMainUILogic::SetOffices(kinhall::ScriptTable& table)
{
    for (const FamilyOfficialSlot& slot : m_family->BuildOfficialList()) {
        const char* key = OfficeKey(slot.positionIndex);
        const char* text = OfficeText(slot);
        if (key == nullptr || text == nullptr)
            continue;
        const std::string keyWithSlot = key + std::to_string(slot.slotIndex);
        table.Text(keyWithSlot.c_str(), text);
    }
}

void CFamilyMainUILogic::SetMaterials(kinhall::ScriptTable& table)
{
    const MaterialKeys materials[] = {
        {kinhall::kWoodItem, UNSCRAMBLED("nMaterialA"), UNSCRAMBLED("nMaterialAValue3"),
         UNSCRAMBLED("nMaterialAValue2")},
        {kinhall::kStoneItem, UNSCRAMBLED("nMaterialB"), UNSCRAMBLED("nMaterialBValue3"),
         UNSCRAMBLED("nMaterialBValue2")},
        {kinhall::kMortarItem, UNSCRAMBLED("nMaterialC"), UNSCRAMBLED("nMaterialCValue3"),
         UNSCRAMBLED("nMaterialCValue2")},
        {kinhall::kCrystalItem, UNSCRAMBLED("nMaterialD"), UNSCRAMBLED("nMaterialDValue3"),
         UNSCRAMBLED("nMaterialDValue2")},
        {kinhall::kAgateItem, UNSCRAMBLED("nAgateAmount"), UNSCRAMBLED("nAgateValue3"), UNSCRAMBLED("nAgateValue2")},
    };
    const FamilyRecord* record = m_family->GetFamilyRecord();
    for (const MaterialKeys& material : materials) {
        const MaterialStockEntry* stock = record != nullptr ? FindStock(*record, material.itemId) : nullptr;
        const auto value = [&](kinhall::le::Int32 field) { return stock ? field.get() : 0; };
        table.Int(material.amount, stock ? value(stock->amount) : 0);
        table.Int(material.third, stock ? value(stock->third) : 0);
        table.Int(material.second, stock ? value(stock->second) : 0);
    }
}

void CFamilyMainUILogic::SetUpgradeProgress(kinhall::ScriptTable& table)
{
    for (const UpgradeSlotKeys& slot : kUpgradeSlots)
        ClearUpgradeSlot(table, slot);
    table.Int(UNSCRAMBLED("nUnmaintained"), 0);
    if (m_family->GetDaysUnmaintained() > 0)
        table.Int(UNSCRAMBLED("nUnmaintained"), 1);
    const int level = m_family->GetFamilyLevel();
    if (m_hallTable != nullptr) {
        if (const auto row = kinhall::ReadRow<HallLevelRow>(m_hallTable->FindRow(level, kHallRowColumn)))
            table.Int(UNSCRAMBLED("nHallRowValue"), kinhall::LoadField<int16_t>(row->shownValue));
        const auto next = kinhall::ReadRow<HallLevelRow>(m_hallTable->FindRow(level + 1, kHallRowColumn));
        table.Int(UNSCRAMBLED("nNextHallRowValue"),
                  next ? kinhall::LoadField<int16_t>(next->shownValue) : kNoNextHallRow);
    }
    const FamilyRecord* record = m_family->GetFamilyRecord();
    if (record == nullptr)
        return;
    if (record->upgradeState == kHallUpgradeRunning)
        SetHallProgress(table, *record, level);
    else
        SetQueueProgress(table, *record);
}

void CFamilyMainUILogic::SetHallProgress(kinhall::ScriptTable& table, const FamilyRecord& record, int level)
{
    const auto row = m_hallTable != nullptr
        ? kinhall::ReadRow<HallLevelRow>(m_hallTable->FindRow(level, kHallRowColumn))
        : std::nullopt;
    if (!row)
        return;
    const int32_t minutes = kinhall::LoadField<int32_t>(row->durationMinutes);
    const uint32_t elapsed = static_cast<uint32_t>(record.hallElapsedSeconds.get());
    char text[kUpgradeTextSize] = {};
    kinhall::FormatTextSafe(text, sizeof text, true, UNSCRAMBLED(gbk::kHallUpgradeFormat), level + 1);
    const UpgradeSlotKeys& hall = kUpgradeSlots[kBuildingSlot];
    table.Int(kinhall::UnscrambleText(hall.percent), UnsignedPercent(elapsed, minutes));
    table.Text(kinhall::UnscrambleText(hall.name), text);
    const std::string time =
        kinhall::UpgradeTimeText(elapsed / static_cast<uint32_t>(kSecondsPerMinute), static_cast<uint32_t>(minutes));
    table.Text(kinhall::UnscrambleText(hall.time), time.c_str());
    ClearUpgradeSlot(table, kUpgradeSlots[kTechnologySlot]);
}

const void* CFamilyMainUILogic::FindUpgradeStep(int targetLevel, int itemId) const
{
    const int rows = m_upgradeItemTable->GetRowCount();
    for (int i = 0; i < rows; ++i) {
        const void* bytes = m_upgradeItemTable->GetRowAt(i);
        const auto row = kinhall::ReadRow<UpgradeItemRow>(bytes);
        if (row && kinhall::LoadField<int16_t>(row->level) == targetLevel - 1
            && kinhall::LoadField<uint16_t>(row->itemId) == itemId)
            return bytes;
    }
    return nullptr;
}

void CFamilyMainUILogic::SetQueueProgress(kinhall::ScriptTable& table, const FamilyRecord& record)
{
    if (m_entities == nullptr || m_upgradeItemTable == nullptr)
        return;
    const size_t shown = std::min<size_t>(record.queueCount, kShownQueueEntries);
    for (size_t i = 0; i < shown; ++i) {
        const UpgradeQueueEntry& entry = record.queue[i];
        const int32_t itemId = entry.itemId.get();
        if (entry.targetLevel == 0)
            continue;
        const auto row = kinhall::ReadRow<UpgradeItemRow>(FindUpgradeStep(entry.targetLevel, itemId));
        if (!row)
            continue;
        const int32_t minutes = kinhall::LoadField<int32_t>(row->durationMinutes);
        const int32_t elapsed = entry.elapsedSeconds.get();
        const int32_t percent = SignedPercent(elapsed, minutes);
        const bool building = row->category == 1 || row->category == 3;
        const bool technology = row->category == 2 || row->category == 4;
        if (!building && !technology)
            continue;
        const UpgradeSlotKeys& slot = kUpgradeSlots[building ? kBuildingSlot : kTechnologySlot];
        table.Int(kinhall::UnscrambleText(slot.percent), percent);
        IUpgradeEntity* entity = m_entities->GetEntity(itemId, 1, 0);
        if (entity == nullptr)
            continue;
        const char* format =
            building ? UNSCRAMBLED(gbk::kBuildingUpgradeFormat) : UNSCRAMBLED(gbk::kTechnologyUpgradeFormat);
        char text[kUpgradeTextSize] = {};
        kinhall::FormatTextSafe(text, sizeof text, true, format, entry.targetLevel, entity->GetName(), percent);
        table.Text(kinhall::UnscrambleText(slot.name), text);
        const std::string time = kinhall::UpgradeTimeText(static_cast<uint32_t>(elapsed / kSecondsPerMinute),
                                                          static_cast<uint32_t>(minutes));
        table.Text(kinhall::UnscrambleText(slot.time), time.c_str());
    }
}

int CFamilyMainUILogic::GetSelectedMemberInfo(lua_State* state)
{
    kinhall::ScriptTable table(m_tableHelper, state);
    IFamilyMember* member = LocalPlayer() != nullptr ? ShownMemberAt(m_selectedIndex) : nullptr;
    if (member == nullptr) {
        table.Int(UNSCRAMBLED("nMemberValid"), 0);
        return table.Pushed();
    }
    const uint64_t id = member->GetId();
    const FamilyMemberRecord& record = *member->GetRecord();
    const char* roleName = m_actorMgr->GetNameById(LowHalf(id), HighHalf(id));
    char idText[kIdTextSize] = {};
    std::snprintf(idText, sizeof idText, UNSCRAMBLED("%" PRIu64), id);
    table.Int(UNSCRAMBLED("nMemberValid"), 1);
    table.Int(UNSCRAMBLED("nIsMe"), IsLocalPlayer(id) ? 1 : 0);
    table.Text(UNSCRAMBLED("szMemberName"), member->GetName());
    table.Text(UNSCRAMBLED("szRoleName"), roleName != nullptr ? roleName : "");
    table.Text(UNSCRAMBLED("szGender"), member->GetGenderText());
    table.Text(UNSCRAMBLED("szJob"), member->GetJobText());
    table.Int(UNSCRAMBLED("nMemberLevel"), member->GetLevel());
    table.Text(UNSCRAMBLED("szPosition"), member->GetPositionName());
    table.Int(UNSCRAMBLED("nColumn8"), member->GetColumn8Value());
    table.Int(UNSCRAMBLED("nColumn7"), member->GetColumn7Value());
    table.Int(UNSCRAMBLED("nColumn14"), member->GetColumn14Value());
    table.Text(UNSCRAMBLED("szLastOnline"), member->GetLastOnlineText());
    table.Text(UNSCRAMBLED("szBlank"), member->GetEmptyText());
    table.Text(UNSCRAMBLED("szMemberId"), idText);
    table.Int(UNSCRAMBLED("nOnline"), member->IsOnline());
    const std::string date = kinhall::MemberDateText(record.column15Time.get());
    table.Text(UNSCRAMBLED("szDate"), date.c_str());
    table.Int(UNSCRAMBLED("nColumn10"), record.column10.get());
    table.Int(UNSCRAMBLED("nColumn11"), record.column11.get());
    table.Int(UNSCRAMBLED("nColumn17"), record.column17.get());
    return table.Pushed();
}

int CFamilyMainUILogic::LoadSampleFamily(lua_State*)
{
    if (m_family == nullptr)
        return 0;
    static FamilyRecord record;
    std::memset(&record, 0, sizeof record);
    record.head.set(kSampleRecordHead);
    record.memberCount.set(static_cast<int16_t>(std::size(kSampleMembers)));
    record.familyId.set(kSampleFamilyId);
    record.upgradeState = kSampleUpgradeState;
    CopyField(record.notice, UNSCRAMBLED("Sample notice"));
    CopyField(record.leaderName, UNSCRAMBLED("Sampleleader"));
    CopyField(record.declaration, UNSCRAMBLED("Sample declaration"));
    CopyField(record.familyName, UNSCRAMBLED("Samplehall"));
    const char* names[] = {UNSCRAMBLED("Sample1"), UNSCRAMBLED("Sample2"), UNSCRAMBLED("Sample3"),
                           UNSCRAMBLED("Sample4"), UNSCRAMBLED("Sample5"), UNSCRAMBLED("Sample6"),
                           UNSCRAMBLED("Sample7")};
    for (size_t i = 0; i < std::size(kSampleMembers); ++i) {
        const SampleMember& sample = kSampleMembers[i];
        FamilyMemberRecord& member = record.members[i];
        if (i == kSampleLocalPlayer)
            member.memberId.set(GetMainPlayerId());
        member.position = sample.position;
        member.online = sample.online;
        member.mapId.set(sample.mapId);
        member.job = sample.job;
        member.gender = sample.gender;
        member.level.set(sample.level);
        kinhall::StoreField<int32_t>(member.reserved31, sample.value31);
        member.lastOnline.set(static_cast<uint32_t>(sample.lastOnline));
        CopyField(member.name, names[i]);
    }
    m_family->SetFamilyRecord(&record);
    return 0;
}
