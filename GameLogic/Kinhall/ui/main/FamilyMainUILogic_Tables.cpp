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

namespace {

constexpr int32_t kAgateItemId = 20201260;
constexpr int kNotAMemberPosition = 7;
constexpr uint8_t kHallUpgradeRunning = 3;
constexpr int kHallRowColumn = 2;
constexpr int kNoNextHallRow = -1;
constexpr size_t kShownQueueEntries = 2;
constexpr size_t kPartTextSize = 32;
constexpr size_t kUpgradeTextSize = 260;
constexpr size_t kIdTextSize = 128;
constexpr size_t kDateTextSize = 259;
constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kPercent = 100;
constexpr uint32_t kMinutesPerDay = 1440;
constexpr uint32_t kMinutesPerHour = 60;

struct MaterialKeys {
    int32_t itemId;
    const char* amount;
    const char* third;
    const char* second;
};

// The office keys by position index 1..3 (positions 3 to 5); the leader has none.
const char* OfficeKey(int positionIndex)
{
    switch (positionIndex) {
    case 1: return "szSubFamilyLeader";
    case 2: return "szLeder";
    case 3: return "szHaller";
    default: return nullptr;
    }
}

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

template <class Row>
Row ReadRow(const void* bytes)
{
    Row row {};
    std::memcpy(&row, bytes, sizeof row);
    return row;
}

// 0 for an upgrade without duration; computed in 64 bits, as the server's values may be
// large enough to overflow the product.
int32_t UnsignedPercent(uint32_t elapsedSeconds, int32_t minutes)
{
    const uint64_t total = static_cast<uint64_t>(static_cast<uint32_t>(minutes)) * kSecondsPerMinute;
    return total == 0 ? 0 : static_cast<int32_t>(static_cast<uint64_t>(elapsedSeconds) * kPercent / total);
}

int32_t SignedPercent(int32_t elapsedSeconds, int32_t minutes)
{
    const int64_t total = static_cast<int64_t>(minutes) * kSecondsPerMinute;
    return total == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(elapsedSeconds) * kPercent / total);
}

// Shown years up to 1950 are the clock's wrap-around of the next century.
constexpr int kLastWrappedYear = 1950;
constexpr int kCentury = 100;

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

constexpr SampleMember kSampleMembers[] = {
    {2, 1, 1, 1, 1, 33, 121200, 1240902471}, {5, 1, 2, 2, 2, 33, 121211, 1240900471},
    {5, 0, 3, 3, 2, 22, 121233, 1240902471}, {5, 1, 4, 2, 1, 11, 121233, 1200902471},
    {5, 0, 5, 1, 2, 44, 121244, 1240906432}, {4, 0, 6, 2, 1, 66, 121266, 1244902471},
    {3, 1, 0, 3, 1, 77, 121277, 1240502471},
};
constexpr size_t kSampleLocalPlayer = 3;
constexpr int32_t kSampleRecordHead = 88;
constexpr uint64_t kSampleFamilyId = 99999;
constexpr uint8_t kSampleUpgradeState = 3;

// Copies a text into a field, always ending inside it.
template <size_t N>
void CopyField(char (&field)[N], const char* text)
{
    std::snprintf(field, N, "%s", text);
}

}  // namespace

const char* FormatMinutes(uint32_t minutes)
{
    static std::string text;
    if (minutes == 0) {
        text = UNSCRAMBLED(gbk::kZeroMinutes);
        return text.c_str();
    }
    text.clear();
    const auto append = [](const char* format, uint32_t value) {
        char part[kPartTextSize] = {};
        std::snprintf(part, sizeof part, format, value);
        text += part;
    };
    const uint32_t withinDay = minutes % kMinutesPerDay;
    if (minutes >= kMinutesPerDay)
        append(UNSCRAMBLED(gbk::kDaysPartFormat), minutes / kMinutesPerDay);
    if (withinDay >= kMinutesPerHour)
        append(UNSCRAMBLED(gbk::kHoursPartFormat), withinDay / kMinutesPerHour);
    if (withinDay % kMinutesPerHour >= 1)
        append(UNSCRAMBLED(gbk::kMinutesPartFormat), withinDay % kMinutesPerHour);
    return text.c_str();
}

std::string UpgradeTimeText(uint32_t elapsedMinutes, uint32_t totalMinutes)
{
    // FormatMinutes has one text for the process, so the elapsed part is copied out
    // before the total is formatted, and each step writes a buffer of its own.
    char elapsed[kUpgradeTextSize] = {};
    kinhall::FormatTextSafe(elapsed, sizeof elapsed, true, UNSCRAMBLED(gbk::kElapsedTimeFormat),
                            FormatMinutes(elapsedMinutes));
    char whole[kUpgradeTextSize] = {};
    kinhall::FormatTextSafe(whole, sizeof whole, true, UNSCRAMBLED(gbk::kUpgradeTimeFormat), elapsed,
                            FormatMinutes(totalMinutes));
    return whole;
}

std::string MemberDateText(int32_t time)
{
    DateTimeRecord date {};
    if (!TimeToDateTime(time, &date))
        return {};
    if (date.year <= kLastWrappedYear)
        date.year += kCentury;
    char text[kDateTextSize] = {};
    std::snprintf(text, sizeof text, UNSCRAMBLED("%04d-%02d-%02d"), date.year, date.month, date.day);
    return text;
}

int CFamilyMainUILogic::GetFamilyAgateInfo(lua_State* state)
{
    lua_createtable(state, 0, 0);
    if (m_tableHelper == nullptr)
        return 1;
    m_tableHelper->SetIntField(state, UNSCRAMBLED("nInfoValid"), m_family != nullptr ? 1 : 0, -1);
    if (m_family != nullptr)
        m_tableHelper->SetIntField(state, UNSCRAMBLED("nAgateAmount"), m_family->GetFamilyAgate(), -1);
    return 1;
}

int CFamilyMainUILogic::GetFamilyFlag(lua_State* state)
{
    lua_createtable(state, 0, 0);
    if (m_tableHelper != nullptr && m_family != nullptr && m_family->HasFamily())
        m_tableHelper->SetIntField(state, UNSCRAMBLED("nApplySetting"), m_family->GetApplySetting(), -1);
    return 1;
}

int CFamilyMainUILogic::GetFamilyInfo(lua_State* state)
{
    lua_createtable(state, 0, 0);
    if (m_tableHelper == nullptr)
        return 1;
    ILuaTableHelper& table = *m_tableHelper;
    table.SetIntField(state, UNSCRAMBLED("nInfoValid"), 0, -1);
    if (m_family == nullptr)
        return 1;
    table.SetIntField(state, UNSCRAMBLED("nInfoValid"), 1, -1);
    table.SetIntField(state, UNSCRAMBLED("nHasFamily"), 0, -1);
    table.SetIntField(state, UNSCRAMBLED("nTalkRoomId"), m_talkRoomId, -1);
    table.SetIntField(state, UNSCRAMBLED("nTerritoryFlag"), m_territoryFlag, -1);
    if (!m_family->HasFamily())
        return 1;
    SetFamilyTexts(state);
    SetOffices(state);
    SetFamilyStar(state);
    SetMaterials(state);
    SetUpgradeProgress(state);
    return 1;
}

// The star's name and votes are the family-star window's; without it there is no star.
void CFamilyMainUILogic::SetFamilyStar(lua_State* state)
{
    const char* name = m_starLogic != nullptr ? m_starLogic->GetStarName() : nullptr;
    m_tableHelper->SetTextField(state, "LastStar", name != nullptr ? name : "", -1);
    m_tableHelper->SetIntField(state, "VoteSum", m_starLogic != nullptr ? m_starLogic->GetStarVoteCount() : 0, -1);
}

void CFamilyMainUILogic::SetFamilyTexts(lua_State* state)
{
    ILuaTableHelper& table = *m_tableHelper;
    IFamily& family = *m_family;
    const IFamilyMember* leader = family.GetLeader();
    const IFamilyMember* me = FindMember(GetMainPlayerId());
    table.SetTextField(state, UNSCRAMBLED("szFamilyName"), family.GetFamilyName(), -1);
    table.SetTextField(state, UNSCRAMBLED("szLeaderName"), leader != nullptr ? leader->GetName() : "", -1);
    table.SetIntField(state, UNSCRAMBLED("nFamilyLevel"), family.GetFamilyLevel(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue1"), family.GetInfoValue1(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue2"), family.GetInfoValue2(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue4"), family.GetInfoValue4(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue3"), family.GetInfoValue3(), -1);
    table.SetIntField(state, UNSCRAMBLED("nRecordHead"), family.GetRecordHead(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue6"), family.GetInfoValue6(), -1);
    table.SetIntField(state, UNSCRAMBLED("nInfoValue5"), family.GetInfoValue5(), -1);
    table.SetTextField(state, UNSCRAMBLED("szDeclaration"), family.GetDeclaration(), -1);
    table.SetTextField(state, UNSCRAMBLED("szNotice"), family.GetNotice(), -1);
    table.SetTextField(state, UNSCRAMBLED("szRecordLeaderName"), family.GetLeaderName(), -1);
    table.SetIntField(state, UNSCRAMBLED("nUpgradeState"), family.GetUpgradeState(), -1);
    table.SetIntField(state, UNSCRAMBLED("nMemberListKind"), m_memberListKind, -1);
    table.SetIntField(state, UNSCRAMBLED("nMemberCount"), family.GetMemberCount(), -1);
    table.SetIntField(state, UNSCRAMBLED("nOnlineCount"), family.GetOnlineMemberCount(), -1);
    table.SetIntField(state, UNSCRAMBLED("nHasFamily"), 1, -1);
    table.SetIntField(state, UNSCRAMBLED("nIsLeader"), IsLeader() ? 1 : 0, -1);
    table.SetIntField(state, UNSCRAMBLED("nMyPosition"),
                      me != nullptr && LocalPlayer() != nullptr ? me->GetPosition() : kNotAMemberPosition, -1);
}

void CFamilyMainUILogic::SetOffices(lua_State* state)
{
    for (const FamilyOfficialSlot& slot : m_family->BuildOfficialList()) {
        const char* key = OfficeKey(slot.positionIndex);
        const char* text = OfficeText(slot);
        if (key == nullptr || text == nullptr)
            continue;
        const std::string keyWithSlot = key + std::to_string(slot.slotIndex);
        m_tableHelper->SetTextField(state, keyWithSlot.c_str(), text, -1);
    }
}

void CFamilyMainUILogic::SetMaterials(lua_State* state)
{
    const MaterialKeys materials[] = {
        {20200423, UNSCRAMBLED("nMaterialA"), UNSCRAMBLED("nMaterialAValue3"), UNSCRAMBLED("nMaterialAValue2")},
        {20200424, UNSCRAMBLED("nMaterialB"), UNSCRAMBLED("nMaterialBValue3"), UNSCRAMBLED("nMaterialBValue2")},
        {20200425, UNSCRAMBLED("nMaterialC"), UNSCRAMBLED("nMaterialCValue3"), UNSCRAMBLED("nMaterialCValue2")},
        {20200426, UNSCRAMBLED("nMaterialD"), UNSCRAMBLED("nMaterialDValue3"), UNSCRAMBLED("nMaterialDValue2")},
        {kAgateItemId, UNSCRAMBLED("nAgateAmount"), UNSCRAMBLED("nAgateValue3"), UNSCRAMBLED("nAgateValue2")},
    };
    const FamilyRecord* record = m_family->GetFamilyRecord();
    for (const MaterialKeys& material : materials) {
        const MaterialStockEntry* stock = record != nullptr ? FindStock(*record, material.itemId) : nullptr;
        const auto value = [&](kinhall::le::Int32 field) { return stock ? field.get() : 0; };
        m_tableHelper->SetIntField(state, material.amount, stock ? value(stock->amount) : 0, -1);
        m_tableHelper->SetIntField(state, material.third, stock ? value(stock->third) : 0, -1);
        m_tableHelper->SetIntField(state, material.second, stock ? value(stock->second) : 0, -1);
    }
}

void CFamilyMainUILogic::SetUpgradeProgress(lua_State* state)
{
    ILuaTableHelper& table = *m_tableHelper;
    ClearUpgradeFields(state);
    table.SetIntField(state, UNSCRAMBLED("nUnmaintained"), 0, -1);
    if (m_daysUnmaintained > 0)
        table.SetIntField(state, UNSCRAMBLED("nUnmaintained"), 1, -1);
    const int level = m_family->GetFamilyLevel();
    if (m_hallTable != nullptr) {
        if (const void* row = m_hallTable->FindRow(level, kHallRowColumn))
            table.SetIntField(state, UNSCRAMBLED("nHallRowValue"),
                              kinhall::LoadField<int16_t>(ReadRow<HallLevelRow>(row).shownValue), -1);
        const void* next = m_hallTable->FindRow(level + 1, kHallRowColumn);
        table.SetIntField(state, UNSCRAMBLED("nNextHallRowValue"),
                          next != nullptr ? kinhall::LoadField<int16_t>(ReadRow<HallLevelRow>(next).shownValue)
                                          : kNoNextHallRow,
                          -1);
    }
    const FamilyRecord* record = m_family->GetFamilyRecord();
    if (record == nullptr)
        return;
    if (record->upgradeState == kHallUpgradeRunning)
        SetHallProgress(state, *record, level);
    else
        SetQueueProgress(state, *record);
}

void CFamilyMainUILogic::ClearUpgradeFields(lua_State* state)
{
    ILuaTableHelper& table = *m_tableHelper;
    table.SetIntField(state, UNSCRAMBLED("nUpgradePercent1"), 0, -1);
    table.SetTextField(state, UNSCRAMBLED("szUpgrade1"), "", -1);
    table.SetTextField(state, UNSCRAMBLED("szUpgradeTime1"), "", -1);
    table.SetIntField(state, UNSCRAMBLED("nUpgradePercent2"), 0, -1);
    table.SetTextField(state, UNSCRAMBLED("szUpgrade2"), "", -1);
    table.SetTextField(state, UNSCRAMBLED("szUpgradeTime2"), "", -1);
}

void CFamilyMainUILogic::SetHallProgress(lua_State* state, const FamilyRecord& record, int level)
{
    const void* bytes = m_hallTable != nullptr ? m_hallTable->FindRow(level, kHallRowColumn) : nullptr;
    if (bytes == nullptr)
        return;
    const int32_t minutes = kinhall::LoadField<int32_t>(ReadRow<HallLevelRow>(bytes).durationMinutes);
    const uint32_t elapsed = static_cast<uint32_t>(record.hallElapsedSeconds.get());
    char text[kUpgradeTextSize] = {};
    kinhall::FormatTextSafe(text, sizeof text, true, UNSCRAMBLED(gbk::kHallUpgradeFormat), level + 1);
    m_tableHelper->SetIntField(state, UNSCRAMBLED("nUpgradePercent1"), UnsignedPercent(elapsed, minutes), -1);
    m_tableHelper->SetTextField(state, UNSCRAMBLED("szUpgrade1"), text, -1);
    m_tableHelper->SetTextField(
        state, UNSCRAMBLED("szUpgradeTime1"),
        UpgradeTimeText(elapsed / static_cast<uint32_t>(kSecondsPerMinute), static_cast<uint32_t>(minutes)).c_str(),
        -1);
    m_tableHelper->SetIntField(state, UNSCRAMBLED("nUpgradePercent2"), 0, -1);
    m_tableHelper->SetTextField(state, UNSCRAMBLED("szUpgrade2"), "", -1);
    m_tableHelper->SetTextField(state, UNSCRAMBLED("szUpgradeTime2"), "", -1);
}

const void* CFamilyMainUILogic::FindUpgradeStep(int targetLevel, int itemId) const
{
    const int rows = m_upgradeItemTable->GetRowCount();
    for (int i = 0; i < rows; ++i) {
        const void* bytes = m_upgradeItemTable->GetRowAt(i);
        if (bytes == nullptr)
            continue;
        const UpgradeItemRow row = ReadRow<UpgradeItemRow>(bytes);
        if (kinhall::LoadField<int16_t>(row.level) == targetLevel - 1
            && kinhall::LoadField<uint16_t>(row.itemId) == itemId)
            return bytes;
    }
    return nullptr;
}

void CFamilyMainUILogic::SetQueueProgress(lua_State* state, const FamilyRecord& record)
{
    if (m_entities == nullptr || m_upgradeItemTable == nullptr)
        return;
    const size_t shown = std::min<size_t>(record.queueCount, kShownQueueEntries);
    for (size_t i = 0; i < shown; ++i) {
        const UpgradeQueueEntry& entry = record.queue[i];
        const int32_t itemId = entry.itemId.get();
        if (entry.targetLevel == 0)
            continue;
        const void* bytes = FindUpgradeStep(entry.targetLevel, itemId);
        if (bytes == nullptr)
            continue;
        const UpgradeItemRow row = ReadRow<UpgradeItemRow>(bytes);
        const int32_t minutes = kinhall::LoadField<int32_t>(row.durationMinutes);
        const int32_t elapsed = entry.elapsedSeconds.get();
        const int32_t percent = SignedPercent(elapsed, minutes);
        const bool building = row.category == 1 || row.category == 3;
        const bool technology = row.category == 2 || row.category == 4;
        if (!building && !technology)
            continue;
        m_tableHelper->SetIntField(state, building ? UNSCRAMBLED("nUpgradePercent1") : UNSCRAMBLED("nUpgradePercent2"),
                                   percent, -1);
        IUpgradeEntity* entity = m_entities->GetEntity(itemId, 1, 0);
        if (entity == nullptr)
            continue;
        const char* format =
            building ? UNSCRAMBLED(gbk::kBuildingUpgradeFormat) : UNSCRAMBLED(gbk::kTechnologyUpgradeFormat);
        char text[kUpgradeTextSize] = {};
        kinhall::FormatTextSafe(text, sizeof text, true, format, entry.targetLevel, entity->GetName(), percent);
        m_tableHelper->SetTextField(state, building ? UNSCRAMBLED("szUpgrade1") : UNSCRAMBLED("szUpgrade2"), text, -1);
        const std::string time = UpgradeTimeText(static_cast<uint32_t>(elapsed / kSecondsPerMinute),
                                                 static_cast<uint32_t>(minutes));
        m_tableHelper->SetTextField(state, building ? UNSCRAMBLED("szUpgradeTime1") : UNSCRAMBLED("szUpgradeTime2"),
                                    time.c_str(), -1);
    }
}

int CFamilyMainUILogic::GetSelectedMemberInfo(lua_State* state)
{
    lua_createtable(state, 0, 0);
    if (m_tableHelper == nullptr)
        return 1;
    ILuaTableHelper& table = *m_tableHelper;
    IFamilyMember* member = LocalPlayer() != nullptr ? ShownMemberAt(m_selectedIndex) : nullptr;
    if (member == nullptr) {
        table.SetIntField(state, UNSCRAMBLED("nMemberValid"), 0, -1);
        return 1;
    }
    const uint64_t id = member->GetId();
    const FamilyMemberRecord& record = *member->GetRecord();
    const char* roleName = m_actorMgr->GetNameById(LowHalf(id), HighHalf(id));
    char idText[kIdTextSize] = {};
    std::snprintf(idText, sizeof idText, UNSCRAMBLED("%" PRIu64), id);
    table.SetIntField(state, UNSCRAMBLED("nMemberValid"), 1, -1);
    table.SetIntField(state, UNSCRAMBLED("nIsMe"), IsLocalPlayer(id) ? 1 : 0, -1);
    table.SetTextField(state, UNSCRAMBLED("szMemberName"), member->GetName(), -1);
    table.SetTextField(state, UNSCRAMBLED("szRoleName"), roleName != nullptr ? roleName : "", -1);
    table.SetTextField(state, UNSCRAMBLED("szGender"), member->GetGenderText(), -1);
    table.SetTextField(state, UNSCRAMBLED("szJob"), member->GetJobText(), -1);
    table.SetIntField(state, UNSCRAMBLED("nMemberLevel"), member->GetLevel(), -1);
    table.SetTextField(state, UNSCRAMBLED("szPosition"), member->GetPositionName(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn8"), member->GetColumn8Value(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn7"), member->GetColumn7Value(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn14"), member->GetColumn14Value(), -1);
    table.SetTextField(state, UNSCRAMBLED("szLastOnline"), member->GetLastOnlineText(), -1);
    table.SetTextField(state, UNSCRAMBLED("szBlank"), member->GetEmptyText(), -1);
    table.SetTextField(state, UNSCRAMBLED("szMemberId"), idText, -1);
    table.SetIntField(state, UNSCRAMBLED("nOnline"), member->IsOnline(), -1);
    table.SetTextField(state, UNSCRAMBLED("szDate"),
                       MemberDateText(record.column15Time.get()).c_str(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn10"), record.column10.get(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn11"), record.column11.get(), -1);
    table.SetIntField(state, UNSCRAMBLED("nColumn17"), record.column17.get(), -1);
    return 1;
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
