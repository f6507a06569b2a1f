// Every read operation of the family data module and of each of its members, with the
// promises the module keeps about what it holds whatever the server sent: texts
// terminated in their fields, counts within capacity, each member object in the list
// once, the online list a part of the member list, every log entry on one of the log
// pages, office rows in range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

#include "FuzzCheck.h"
#include "model/Family.h"
#include "model/FamilyMember.h"

namespace kinhall::fuzz {

// The texts of a few members are read after each step, of every member at the end.
inline constexpr int kMembersReadInFull = 4;

// The texts of a member: each is a look-up of a scrambled literal or a date.
inline void ReadMemberTexts(const IFamilyMember& member)
{
    Use(std::strlen(member.GetGenderText()));
    Use(std::strlen(member.GetPositionName()));
    Use(std::strlen(member.GetJobText()));
    Use(std::strlen(member.GetFixedText()));
    Use(std::strlen(member.GetLastOnlineText()));
    Use(std::strlen(member.GetEmptyText()));
}

inline void ReadMember(const IFamilyMember& member)
{
    FUZZ_CHECK(TerminatedWithin(member.GetName(), sizeof FamilyMemberRecord::name));
    Use(member.GetGender(), member.GetPosition(), member.GetJob(), member.GetMapId(), member.GetLevel(),
        member.GetColumn8Value(), member.GetTerritoryContribution(), member.GetColumn7Value(),
        member.GetPlaceholderValue(), member.GetColumn14Value(), member.IsOnline(), member.CheckOnline(),
        member.GetStatus(), member.GetId(), member.GetShortId());
    FUZZ_CHECK(member.GetRecord() != nullptr);
}

// The look-ups by id, for a few members: each is a walk of the whole list.
inline void FindMember(IFamily& family, const IFamilyMember& member)
{
    const uint64_t id = member.GetId();
    const IFamilyMember* found = family.FindMember(LowHalf(id), HighHalf(id));
    FUZZ_CHECK(found != nullptr && found->GetId() == id);
    const IFamilyMember* byShortId = family.FindMemberByShortId(member.GetShortId());
    FUZZ_CHECK(byShortId != nullptr && byShortId->GetShortId() == member.GetShortId());
    Use(family.GetMemberTitleIcons(LowHalf(id), HighHalf(id)).size());
}

// After each step of a session, or once at its end.
enum class Depth { kStep, kFinal };

inline std::set<const IFamilyMember*> ReadMembers(IFamily& family, Depth depth)
{
    const int count = family.GetMemberCount();
    FUZZ_CHECK(family.GetMemberAt(-1) == nullptr && family.GetMemberAt(count) == nullptr);
    std::set<const IFamilyMember*> members;
    for (int i = 0; i < count; ++i) {
        const IFamilyMember* member = family.GetMemberAt(i);
        FUZZ_CHECK(member != nullptr);
        ReadMember(*member);
        if (depth == Depth::kFinal || i < kMembersReadInFull || i == count - 1) {
            ReadMemberTexts(*member);
            FindMember(family, *member);
        }
        // One object per place: a member in the list twice would be released twice.
        FUZZ_CHECK(members.insert(member).second);
    }
    return members;
}

inline void ReadOnlineMembers(IFamily& family, const std::set<const IFamilyMember*>& members)
{
    const int count = family.GetOnlineMemberCount();
    FUZZ_CHECK(family.GetOnlineMemberAt(-1) == nullptr && family.GetOnlineMemberAt(count) == nullptr);
    for (int i = 0; i < count; ++i) {
        const IFamilyMember* member = family.GetOnlineMemberAt(i);
        FUZZ_CHECK(member != nullptr && member->IsOnline() && members.count(member) == 1);
    }
}

inline void ReadOffices(IFamily& family, const std::set<const IFamilyMember*>& members)
{
    auto in = [&members](const IFamilyMember* member) { return member == nullptr || members.count(member) == 1; };
    FUZZ_CHECK(in(family.GetLeader()) && in(family.GetSubLeader()) && in(family.GetPosition4Holder()) &&
               in(family.GetSelf()));
    for (const IFamilyMember* holder : family.GetPosition5Holders())
        FUZZ_CHECK(in(holder));

    const std::vector<FamilyOfficialSlot> rows = family.BuildOfficialList();
    FUZZ_CHECK(family.HasFamily() || rows.empty());
    for (const FamilyOfficialSlot& row : rows) {
        FUZZ_CHECK(row.positionIndex >= 0 && row.positionIndex < kOfficePositions);
        FUZZ_CHECK(row.state >= kSlotOccupied && row.state <= kSlotLocked);
        FUZZ_CHECK(row.name.size() < sizeof FamilyMemberRecord::name);
    }
}

inline void ReadLogs(IFamily& family)
{
    const FamilyLogList& all = family.GetAllLogs();
    // Twenty from the record and twenty recent ones at most.
    FUZZ_CHECK(all.size() <= 2 * kMaxLogEntries);
    for (size_t i = 0; i < all.size(); ++i) {
        FUZZ_CHECK(all[i] != nullptr && TerminatedIn(all[i]->name));
        FUZZ_CHECK(i == 0 || all[i - 1]->time.get() <= all[i]->time.get());
    }
    const FamilyLogList& pageA = family.GetLogList(0);
    const FamilyLogList& pageB = family.GetLogList(1);
    for (const FamilyLogEntry* entry : all) {
        const bool onA = std::find(pageA.begin(), pageA.end(), entry) != pageA.end();
        const bool onB = std::find(pageB.begin(), pageB.end(), entry) != pageB.end();
        FUZZ_CHECK(onA || onB);
    }
    FUZZ_CHECK(pageA.size() <= all.size() && pageB.size() <= all.size());
}

inline void ReadApplicants(IFamily& family)
{
    const int count = family.GetApplicantCount();
    FUZZ_CHECK(count >= 0 && count <= kMaxApplicants);
    FUZZ_CHECK(family.GetApplicantAt(-1) == nullptr && family.GetApplicantAt(count) == nullptr);
    for (int i = 0; i < count; ++i) {
        const FamilyApplicant* applicant = family.GetApplicantAt(i);
        FUZZ_CHECK(applicant != nullptr && TerminatedIn(applicant->name) && TerminatedIn(applicant->text));
    }
}

// Every read operation of the data module and of each member.
inline void ReadEverything(IFamily& family, Depth depth)
{
    FUZZ_CHECK(TerminatedWithin(family.GetFamilyName(), sizeof FamilyRecord::familyName));
    FUZZ_CHECK(TerminatedWithin(family.GetLeaderName(), sizeof FamilyRecord::leaderName));
    FUZZ_CHECK(TerminatedWithin(family.GetNotice(), sizeof FamilyRecord::notice));
    FUZZ_CHECK(TerminatedWithin(family.GetDeclaration(), sizeof FamilyRecord::declaration));
    FUZZ_CHECK(family.GetFamilyLevel() >= 0 && family.GetInfoValue1() >= 0 && family.GetInfoValue2() >= 0 &&
               family.GetInfoValue3() >= 0 && family.GetInfoValue4() >= 0 && family.GetInfoValue5() >= 0 &&
               family.GetInfoValue6() >= 0);
    Use(family.HasFamily(), family.GetFamilyId(), family.GetRecordHead(), family.GetUpgradeState(),
        family.GetApplySetting(), family.GetTerritoryState(), family.GetFamilyAgate(), family.GetItemLevel(0),
        family.GetValidItemLevel(0), family.TakeChangedFlag());

    const FamilyRecord* record = family.GetFamilyRecord();
    FUZZ_CHECK(record != nullptr && record->logs.count <= kMaxLogEntries);

    const std::set<const IFamilyMember*> members = ReadMembers(family, depth);
    ReadOnlineMembers(family, members);
    ReadOffices(family, members);
    ReadLogs(family);
    ReadApplicants(family);
}

}  // namespace kinhall::fuzz
