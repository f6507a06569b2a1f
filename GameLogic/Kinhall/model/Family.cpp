#include "model/Family.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "QuotedText.h"
#include "UICallbackNames.h"
#include "host/Actors.h"
#include "host/Chat.h"
#include "host/GameUI.h"
#include "model/FamilyHost.h"
#include "model/FamilyMember.h"
#include "protocol/FamilyInfoRecords.h"

namespace host = kinhall::family_host;

namespace {

// With this intakeMode a record updates the members already held; with any other value they are
// released and built anew.
constexpr uint8_t kMergeIntake = 0;
constexpr int32_t kAgateItemId = 20201260;
constexpr uint32_t kFirstUpgradeState = 1;
constexpr uint32_t kLastUpgradeState = 5;

constexpr char kAssertionFile[] = "Family";
constexpr int kNoActorMgrLine = 377;
constexpr int kNoMainPlayerLine = 379;

constexpr char kNoLogSelected[] = "-1, ''";
constexpr char kOfficialInfoFormat[] = "%d, %d, %d, %d, '%s'";

int NotNegative(kinhall::le::Int32 field) { return std::max(field.get(), 0); }

// A text that fits its field with the terminator is copied and the rest of the field
// zero-filled; any other text is refused. The text may lie in the field itself.
template <size_t N>
bool StoreText(char (&field)[N], const char* text)
{
    if (text == nullptr)
        return false;
    // Looks at no more than N bytes, so a text without a terminator is not read further. With N =
    // 32, 31 characters fit and 32 are refused.
    const size_t length = strnlen(text, N);
    if (length >= N)
        return false;
    std::memmove(field, text, length);
    std::memset(field + length, 0, N - length);
    return true;
}

// Clamps as int and casts back, so the capacity must fit the type of the count. With a capacity of
// 10, -2 becomes 0 and 300 becomes 10.
template <class Count>
Count Clamped(Count count, int capacity)
{
    return static_cast<Count>(std::clamp<int>(count, 0, capacity));
}

// The server's counts are kept to their tables and its texts terminated in their
// fields, so that no reader of the record goes past either.
void KeepToTables(FamilyRecord& record)
{
    record.memberCount.set(Clamped(record.memberCount.get(), kMaxMembers));
    record.applicantCount = Clamped(record.applicantCount, kMaxApplicants);
    record.logs.count = Clamped(record.logs.count, kMaxLogEntries);
    record.queueCount = Clamped(record.queueCount, kMaxQueuedUpgrades);
    record.officePairCount = Clamped(record.officePairCount, kMaxOfficePairs);

    for (FamilyMemberRecord& member : record.members)
        TerminateField(member.name);
    TerminateField(record.familyName);
    TerminateField(record.leaderName);
    TerminateField(record.notice);
    TerminateField(record.declaration);
    for (FamilyApplicant& applicant : record.applicants) {
        TerminateField(applicant.name);
        TerminateField(applicant.text);
    }
    for (FamilyLogEntry& entry : record.logs.entries)
        TerminateField(entry.name);
}

// The same bounds for a log block that arrives by itself, through SetRecentLogs.
void KeepToTable(FamilyLogBlock& block)
{
    block.count = Clamped(block.count, kMaxLogEntries);
    for (FamilyLogEntry& entry : block.entries)
        TerminateField(entry.name);
}

// What the local player's own member takes from the family-info record.
void TakeInfoValues(FamilyMemberRecord& record, const FamilyInfoRecord* info)
{
    record.position = info->myPosition;
    record.column8.set(static_cast<uint32_t>(info->myMemberValue.get()));
    record.warScore.set(info->myWarScore.get());
}

}  // namespace

CFamily::CFamily() { Reset(); }

// Releases the members still held while the pool and the lists exist; they are destroyed only
// after this body.
CFamily::~CFamily() { Reset(); }

void CFamily::Reset()
{
    m_sortColumn = kFirstSortColumn;
    // A zeroed record has family id 0, which HasFamily takes as having no family.
    std::memset(&m_record, 0, sizeof m_record);
    m_descending.fill(false);
    std::memset(&m_recentLogs, 0, sizeof m_recentLogs);
    m_changed = 0;
    ReleaseAllMembers();
    m_logs.Clear();
}

int CFamily::HasFamily() { return GetFamilyId() != 0 ? 1 : 0; }

uint64_t CFamily::SetFamilyId(uint32_t idLow, uint32_t idHigh)
{
    const uint64_t id = JoinId(idLow, idHigh);
    m_record.familyId.set(id);
    return id;
}

// A null or too long name leaves the old one in place, and the caller is not told; SetNotice and
// SetDeclaration return 0 in that case.
void CFamily::SetFamilyName(const char* name) { StoreText(m_record.familyName, name); }

uint64_t CFamily::GetFamilyId() { return m_record.familyId.get(); }

void CFamily::SetFamilyLevel(int32_t level) { m_record.familyLevel.set(level); }

void CFamily::SetInfoValue7(int32_t value) { m_record.infoValue7.set(value); }

// Replaces the stored record and brings logs, members and UI in line with it; returns 0 only for a
// null record. The counts must be bounded before the loop walks the member table by them.
int CFamily::SetFamilyRecord(const FamilyRecord* record)
{
    if (record == nullptr)
        return 0;
    // The stored record itself comes back here from SetMemberList.
    std::memmove(&m_record, record, sizeof m_record);
    KeepToTables(m_record);
    m_changed = 1;
    RebuildLogs();

    // When merging, nothing here removes a member that the new record lacks; such members stay
    // until RemoveMember or a record with another mode.
    const bool merge = m_record.intakeMode == kMergeIntake;
    if (!merge)
        ReleaseAllMembers();
    // Read once, so that the members of this record are created and placed against the same local
    // player.
    const uint64_t localId = host::LocalPlayerId();
    MemberList& members = Members();
    for (int i = 0; i < StoredMemberCount(); ++i) {
        const FamilyMemberRecord& memberRecord = m_record.members[i];
        // UpdateMember returns 0 for a null member, so a player not yet in the list falls through
        // and is created below, while an updated one is skipped.
        if (merge && UpdateMember(members, members.Find(MemberIdOf(memberRecord)), memberRecord) != 0)
            continue;
        // A record that yields no member is passed over and the loop goes on with the next one.
        if (IFamilyMember* member = MakeMember(memberRecord, localId))
            Place(member, localId);
    }
    // Runs once after the loop, so that newly placed members are settled together and not one by
    // one.
    MembersChanged();
    return 1;
}

int CFamily::SetMemberList(const FamilyMemberList* memberList)
{
    if (memberList == nullptr)
        return 0;
    // The list is laid over the start of the record, so its layout must match the record's leading
    // bytes; the fields behind it keep their values. SetFamilyRecord then bounds the result and
    // rebuilds from it.
    std::memmove(&m_record, memberList, sizeof *memberList);
    return SetFamilyRecord(&m_record);
}

int CFamily::SetNotice(const char* notice) { return StoreText(m_record.notice, notice) ? 1 : 0; }

int CFamily::SetDeclaration(const char* declaration) { return StoreText(m_record.declaration, declaration) ? 1 : 0; }

int CFamily::SetUpgradeState(uint32_t state)
{
    // Tested in 32 bits before the value is narrowed: 257 would otherwise be stored as 1. States 1
    // to 5 are accepted, and a refused one leaves the old state.
    if (state < kFirstUpgradeState || state > kLastUpgradeState)
        return 0;
    m_record.upgradeState = static_cast<uint8_t>(state);
    return 1;
}

int CFamily::UpdateMember(FamilyMemberRecord record)
{
    MemberList& members = Members();
    return UpdateMember(members, members.Find(MemberIdOf(record)), record);
}

int CFamily::UpdateMember(MemberList& members, IFamilyMember* member, const FamilyMemberRecord& record)
{
    if (member == nullptr)
        return 0;
    // Must come before InitFrom overwrites the member, since it needs the old state beside the new
    // record; Updated then uses its result to bring the lists in line.
    const MemberList::Update update = members.UpdateOf(*member, record);
    const int result = Pooled(member)->InitFrom(record);
    members.Updated(member, update);
    PushOfficeRows();
    return result;
}

int CFamily::RemoveMember(uint32_t idLow, uint32_t idHigh)
{
    MemberList& members = Members();
    IFamilyMember* member = members.Find(JoinId(idLow, idHigh));
    if (member == nullptr)
        return 0;
    // Taken out of the lists before the release, so that they never hold a pointer to a released
    // member.
    members.Remove(member);
    member->Release();
    PushOfficeRows();
    return 1;
}

// A member already present is updated: the member-added message may repeat a member.
int CFamily::AddMember(FamilyMemberRecord record)
{
    // This copy has not been through KeepToTables, so its name is terminated here before the chat
    // gets it as a C string.
    TerminateField(record.name);
    // Comes before the look-up, so a repeated member's name is passed on as well; without a chat
    // host the step is skipped.
    if (IChatSystem* chat = host::ChatHost())
        chat->RememberName(record.name, LowHalf(MemberIdOf(record)), HighHalf(MemberIdOf(record)), kRememberNameFlag);
    MemberList& members = Members();
    if (IFamilyMember* present = members.Find(MemberIdOf(record)))
        return UpdateMember(members, present, record);
    IFamilyMember* member = MakeMember(record, host::LocalPlayerId());
    if (member == nullptr)
        return 0;
    members.Add(member);
    PushOfficeRows();
    return 1;
}

int CFamily::GetItemLevel(int32_t itemId) { return host::ItemLevel(itemId); }

int CFamily::GetValidItemLevel(int32_t itemId) { return host::ValidItemLevel(itemId); }

void CFamily::SetItemLevels(const ItemLevelList* levels) { host::StoreItemLevels(levels); }

// Counts the member objects, not the record's memberCount, and so follows AddMember and
// RemoveMember.
int CFamily::GetMemberCount() { return static_cast<int>(m_members.Members().size()); }

int CFamily::GetOnlineMemberCount() { return static_cast<int>(m_members.Online().size()); }

const char* CFamily::GetFamilyName() { return m_record.familyName; }

int CFamily::GetFamilyLevel() { return NotNegative(m_record.familyLevel); }

int CFamily::GetInfoValue1() { return NotNegative(m_record.infoValue1); }

int CFamily::GetInfoValue2() { return NotNegative(m_record.infoValue2); }

int CFamily::GetInfoValue4() { return NotNegative(m_record.infoValue4); }

int CFamily::GetInfoValue3() { return NotNegative(m_record.infoValue3); }

int CFamily::GetRecordHead() { return m_record.head.get(); }

int CFamily::GetInfoValue6() { return NotNegative(m_record.infoValue6); }

int CFamily::GetInfoValue5() { return NotNegative(m_record.infoValue5); }

const char* CFamily::GetDeclaration() { return m_record.declaration; }

const char* CFamily::GetNotice() { return m_record.notice; }

const char* CFamily::GetLeaderName() { return m_record.leaderName; }

int CFamily::GetUpgradeState() { return m_record.upgradeState; }

// Choosing a column flips its direction, also when another column was chosen in between.
void CFamily::SetSortColumn(int column)
{
    if (!IsSortColumn(column))
        return;
    m_sortColumn = column;
    // Each column has its own flag, false after Reset: the first choice of a column sets it to
    // true, the second to false. It must flip before Members() is called, which builds the sort
    // order from it.
    m_descending[column] = !m_descending[column];
    Members().SortBoth();
}

IFamilyMember* CFamily::GetLeader() { return FirstAtPosition(kPositionLeader); }

IFamilyMember* CFamily::GetSubLeader() { return FirstAtPosition(kPositionSubLeader); }

IFamilyMember* CFamily::GetPosition4Holder() { return FirstAtPosition(kPositionElder); }

std::vector<IFamilyMember*> CFamily::GetPosition5Holders()
{
    std::vector<IFamilyMember*> holders;
    for (IFamilyMember* member : m_members.Members())
        if (member->GetPosition() == kPositionSteward)
            holders.push_back(member);
    return holders;
}

IFamilyMember* CFamily::GetSelf() { return FindMemberById(host::LocalPlayerId()); }

IFamilyMember* CFamily::FindMemberByShortId(uint32_t shortId)
{
    for (IFamilyMember* member : m_members.Members())
        if (member->GetShortId() == shortId)
            return member;
    return nullptr;
}

IFamilyMember* CFamily::FindMember(uint32_t idLow, uint32_t idHigh) { return FindMemberById(JoinId(idLow, idHigh)); }

// Reads the list as it stands, without preparing it through Members(); an index outside it gives
// null.
IFamilyMember* CFamily::GetMemberAt(int index)
{
    return index >= 0 && index < GetMemberCount() ? m_members.Members()[index] : nullptr;
}

IFamilyMember* CFamily::GetOnlineMemberAt(int index)
{
    return index >= 0 && index < GetOnlineMemberCount() ? m_members.Online()[index] : nullptr;
}

void CFamily::RebuildOnlineList() { Members().RebuildOnline(); }

uint8_t CFamily::GetApplySetting() { return m_record.applySetting; }

void CFamily::SetApplySetting(uint8_t setting) { m_record.applySetting = setting; }

int CFamily::AddApplicant(const FamilyApplicant* applicant)
{
    if (applicant == nullptr || ApplicantCount() >= kMaxApplicants)
        return 0;
    const uint64_t id = applicant->playerId.get();
    for (int i = 0; i < ApplicantCount(); ++i)
        if (m_record.applicants[i].playerId.get() == id)
            return 0;
    FamilyApplicant& added = m_record.applicants[ApplicantCount()];
    added = *applicant;
    TerminateField(added.name);
    TerminateField(added.text);
    m_record.applicantCount = static_cast<uint8_t>(ApplicantCount() + 1);
    return 1;
}

int CFamily::RemoveApplicant(uint32_t idLow, uint32_t idHigh)
{
    const uint64_t id = JoinId(idLow, idHigh);
    for (int i = 0; i < ApplicantCount(); ++i)
        if (m_record.applicants[i].playerId.get() == id)
            return RemoveApplicantAt(i);
    return 0;
}

int CFamily::RemoveApplicantAt(int index)
{
    const int count = ApplicantCount();
    if (index < 0 || index >= count)
        return 0;
    // Moves the later entries down over the removed one: with 5 applicants and index 1, three
    // entries move, and for the last index the length is 0. The order of the others is kept.
    std::memmove(&m_record.applicants[index], &m_record.applicants[index + 1],
                 sizeof(FamilyApplicant) * static_cast<size_t>(count - index - 1));
    m_record.applicantCount = static_cast<uint8_t>(count - 1);
    return 1;
}

int CFamily::GetApplicantCount() { return ApplicantCount(); }

const FamilyApplicant* CFamily::GetApplicantAt(int index)
{
    return index >= 0 && index < ApplicantCount() ? &m_record.applicants[index] : nullptr;
}

// Gives out the live record, not a copy; what is written through the pointer takes effect without
// the bounds of KeepToTables and without a rebuild.
FamilyRecord* CFamily::GetFamilyRecord() { return &m_record; }

const FamilyLogList& CFamily::GetAllLogs() { return m_logs.All(); }

// Reading lowers the flag: of two calls after one SetFamilyRecord, the first returns 1 and the
// second 0.
uint8_t CFamily::TakeChangedFlag()
{
    const uint8_t changed = m_changed;
    m_changed = 0;
    return changed;
}

// The local player's own member before the family record is known. The family-info
// record arrives again and again: a member already present only takes its new values.
void CFamily::AddSelf(const FamilyInfoRecord* info)
{
    IActorMgr* actors = host::ActorMgr();
    if (actors == nullptr) {
        ReportAssertion("false", kAssertionFile, kNoActorMgrLine);
        return;
    }
    IPlayer* player = actors->GetMainPlayer();
    if (player == nullptr) {
        ReportAssertion("false", kAssertionFile, kNoMainPlayerLine);
        return;
    }
    if (info == nullptr)
        return;
    if (IFamilyMember* self = FindMemberById(player->GetRoleId())) {
        FamilyMemberRecord record = *self->GetRecord();
        TakeInfoValues(record, info);
        self->Init(record);
        return;
    }
    FamilyMemberRecord record {};
    record.memberId.set(player->GetRoleId());
    TakeInfoValues(record, info);
    if (IFamilyMember* member = MakeMember(record, host::LocalPlayerId()))
        Members().Append(member);
}

int16_t CFamily::GetTerritoryState() { return m_record.territoryState.get(); }

void CFamily::SetTerritoryState(int16_t state) { m_record.territoryState.set(state); }

int CFamily::GetFamilyAgate()
{
    for (const MaterialStockEntry& entry : m_record.materials)
        if (entry.itemId.get() == kAgateItemId)
            return entry.amount.get();
    return 0;
}

std::string CFamily::GetMemberTitleIcons(uint32_t idLow, uint32_t idHigh)
{
    const IFamilyMember* member = FindMemberById(JoinId(idLow, idHigh));
    if (member == nullptr)
        return {};
    return TitleIcons(member->GetPosition(), member->GetRecord()->titleMarkCount.get());
}

int CFamily::UpdateOfficialSlots(const OfficeSlotAnswer* answer)
{
    if (answer == nullptr)
        return 0;
    OpenOfficeSlots(m_record, answer->position, static_cast<uint8_t>(answer->slotCount.get()));
    PushOfficialInfo();
    return 1;
}

std::vector<FamilyOfficialSlot> CFamily::BuildOfficialList()
{
    if (HasFamily() == 0)
        return {};
    return BuildOfficialRows(Members().Members(), GetFamilyLevel(), m_record);
}

void CFamily::SetRecentLogs(const FamilyLogBlock* block)
{
    if (block == nullptr)
        return;
    // Copied, so the caller's block need not outlive the call, and bounded before RebuildLogs
    // reads it.
    m_recentLogs = *block;
    KeepToTable(m_recentLogs);
    RebuildLogs();
}

const FamilyLogList& CFamily::GetLogList(int which) { return which == 0 ? m_logs.DevelopmentLog() : m_logs.EventLog(); }

int CFamily::GetDaysUnmaintained() { return m_daysUnmaintained; }

void CFamily::SetDaysUnmaintained(int days) { m_daysUnmaintained = days; }

void CFamily::PushOfficialInfo()
{
    // Called for its effect alone: it prepares the lists, which PushOfficeRows reads as they
    // stand.
    Members();
    PushOfficeRows();
}

// Sends nothing without a UI or a family. The callers have already gone through Members(), so the
// lists are not prepared again here.
void CFamily::PushOfficeRows()
{
    IGameUI* ui = host::GameUI();
    if (ui == nullptr || HasFamily() == 0)
        return;
    const int level = GetFamilyLevel();
    // One event per row. Level 3 with position index 1, slot 0 and state 2 is sent as 3, 1, 0, 2
    // and the name, which the format puts in single quotes.
    for (const OfficeRowTexts::Row& row : m_officeRows.Rows(m_members.Members(), m_members.Revision(), level, m_record))
        ui->FireUIEvent(ui_callback::kSetFamilyOfficialInfo, kOfficialInfoFormat, level, row.slot.positionIndex,
                        row.slot.slotIndex, row.slot.state, row.quotedName.c_str());
    ui->FireUIEvent(ui_callback::kUpdateMaterialNum, "");
}

// The cast relies on the listed members all coming from CreateMember, and so from the pool; an
// object of another class must not be put in the lists.
CFamilyMember* CFamily::Pooled(IFamilyMember* member) { return static_cast<CFamilyMember*>(member); }

IFamilyMember* CFamily::MakeMember(const FamilyMemberRecord& record, uint64_t localId)
{
    CFamilyMember* member = m_pool.Take(record);
    CFamilyMember::SetCachedLocalId(localId);
    if (member != nullptr && member->Introduce() == 0) {
        member->Release();
        return nullptr;
    }
    return member;
}

void CFamily::ReleaseAllMembers()
{
    m_members.ReleaseAll();
}

// The order is built anew from the sort column, its direction and the local player's id, so a
// change in one of them reaches the lists at the next call. Direct use of m_members sees them as
// last prepared.
MemberList& CFamily::Members()
{
    m_members.Prepare(MemberOrder(m_sortColumn, m_descending[m_sortColumn], host::LocalPlayerId()));
    return m_members;
}

// The logs are built from two sources, the record's own block and the recent one, so this must run
// whenever either is replaced.
void CFamily::RebuildLogs()
{
    m_logs.Rebuild(m_record.logs, m_recentLogs);
    if (IGameUI* ui = host::GameUI())
        ui->FireUIEvent(ui_callback::kSetFamilyUILog, kNoLogSelected);
}

void CFamily::MembersChanged()
{
    Members().Settle();
    PushOfficeRows();
}

// The member must not be null; SetFamilyRecord tests that before it calls.
void CFamily::Place(IFamilyMember* member, uint64_t localId)
{
    if (member->GetId() == localId)
        m_members.PutFirst(member);
    else
        m_members.Append(member);
}

// The first in the current list order when several members share the position; null when none
// holds it.
IFamilyMember* CFamily::FirstAtPosition(int position)
{
    for (IFamilyMember* member : m_members.Members())
        if (member->GetPosition() == position)
            return member;
    return nullptr;
}

IFamilyMember* CFamily::FindMemberById(uint64_t id) { return Members().Find(id); }

// Bounded again on reading, because a count written through GetFamilyRecord's pointer does not
// pass KeepToTables.
int CFamily::ApplicantCount() const { return std::min<int>(m_record.applicantCount, kMaxApplicants); }

int CFamily::StoredMemberCount() const
{
    return std::clamp<int>(m_record.memberCount.get(), 0, kMaxMembers);
}
