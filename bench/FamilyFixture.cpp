#include "FamilyFixture.h"

#include <cstdio>
#include <cstring>
#include <random>

#include "model/FamilyOffices.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyReply.h"

namespace kinhall::bench {

namespace {

// Must stay below kMaxMembers, or the local id would not be placed at all. Index 150 lies past the
// office holders and is even, so the local player gets plain position 0 and is online.
constexpr int kLocalMemberIndex = 150;
// bench/FamilyInfo.cpp repeats this level to pick its hall rows, so both must change together.
constexpr int32_t kFamilyLevel = 3;  // the large office table
constexpr uint64_t kFamilyId = 0x00000002000000A1;
// The low 32 bits are left for the index and the two bases differ above them, so a generated
// member id cannot equal an applicant's: member 299 gets 0x000100020000012B.
constexpr uint64_t kFirstMemberId = 0x0001000200000000;
constexpr uint64_t kFirstApplicantId = 0x0001000300000000;
constexpr int32_t kFirstLogTime = 1262304000;
constexpr uint8_t kFirstUpgradeState = 1;
// These match the holders that PositionOf hands out: index 0, 1 to 2, 3 to 5 and 6 to 11 fill
// exactly 1, 2, 3 and 6 slots. Changing one side alone would leave slots open or give an office
// more holders than slots.
constexpr uint8_t kLeaderSlots = 1;
constexpr uint8_t kSubLeaderSlots = 2;
constexpr uint8_t kElderSlots = 3;
constexpr uint8_t kStewardSlots = 6;

constexpr uint8_t kWholeRecord = 1;
constexpr uint8_t kUpgradeStateChanged = 5;
constexpr int32_t kUpgradeStateRunning = 3;

// Offices by member index: one leader, two sub-leaders, three elders, six stewards; the
// others alternate between the two plain positions.
int8_t PositionOf(int index)
{
    // The bounds rise and the first match wins, so each test needs just its upper end: index 5
    // fails <= 2 and becomes an elder, and 11 is the last steward.
    if (index == 0)
        return kPositionLeader;
    if (index <= 2)
        return kPositionSubLeader;
    if (index <= 5)
        return kPositionElder;
    if (index <= 11)
        return kPositionSteward;
    return static_cast<int8_t>(index % 2);
}

// N is deduced from the array, so a text too long for its field is cut and still terminated. A
// plain pointer would not compile here.
template <size_t N>
void WriteText(char (&field)[N], const char* format, int number)
{
    std::snprintf(field, N, format, number);
}

FamilyMemberRecord Member(int index, uint64_t id, std::mt19937& random)
{
    FamilyMemberRecord member {};
    member.memberId.set(id);
    member.position = PositionOf(index);
    member.online = index % 2 == 0 ? 1 : 0;
    // Names that share their first bytes, as players' names often do.
    WriteText(member.name, "member-%03d", static_cast<int>(random() % 1000));
    member.level.set(static_cast<int16_t>(1 + random() % 150));
    member.job = static_cast<int8_t>(1 + random() % 3);
    member.gender = static_cast<int8_t>(1 + random() % 2);
    member.mapId.set(static_cast<int32_t>(random() % 40));
    member.column7.set(static_cast<uint32_t>(random()));
    member.column8.set(static_cast<uint32_t>(random() % 100000));
    member.column9.set(static_cast<uint32_t>(random()));
    member.column10.set(static_cast<uint16_t>(random()));
    member.column11.set(static_cast<uint16_t>(random()));
    member.column12.set(static_cast<uint32_t>(random()));
    member.column13.set(static_cast<uint16_t>(random()));
    member.column14.set(static_cast<int32_t>(random()));
    member.column15Time.set(static_cast<int32_t>(kFirstLogTime + random() % 10000000));
    member.lastOnline.set(static_cast<uint32_t>(kFirstLogTime + random() % 10000000));
    member.column17.set(static_cast<uint16_t>(random()));
    member.column18 = static_cast<uint8_t>(random());
    member.column19 = static_cast<uint8_t>(random());
    member.warScore.set(static_cast<int32_t>(random() % 5000));
    member.territoryContribution.set(static_cast<int32_t>(random() % 1000));
    member.titleMarkCount.set(static_cast<uint16_t>(random() % 25));
    return member;
}

}  // namespace

std::unique_ptr<FamilyRecord> FullFamilyRecord(uint8_t intakeMode, uint64_t localId)
{
    auto record = std::make_unique<FamilyRecord>();
    std::mt19937 random(kMaxMembers);
    record->intakeMode = intakeMode;
    record->memberCount.set(static_cast<int16_t>(kMaxMembers));
    for (int i = 0; i < kMaxMembers; ++i) {
        const uint64_t id = i == kLocalMemberIndex ? localId : kFirstMemberId + static_cast<uint64_t>(i);
        record->members[i] = Member(i, id, random);
    }
    record->familyId.set(kFamilyId);
    record->upgradeState = kFirstUpgradeState;
    WriteText(record->familyName, "family-%d", 1);
    WriteText(record->leaderName, "member-%03d", 0);
    WriteText(record->notice, "notice %d", 1);
    WriteText(record->declaration, "declaration %d", 1);
    record->familyLevel.set(kFamilyLevel);

    record->applicantCount = kMaxApplicants;
    for (int i = 0; i < kMaxApplicants; ++i) {
        FamilyApplicant& applicant = record->applicants[i];
        applicant.playerId.set(kFirstApplicantId + static_cast<uint64_t>(i));
        WriteText(applicant.name, "applicant-%02d", i);
        applicant.level.set(static_cast<int16_t>(10 + i));
        applicant.job = static_cast<int8_t>(1 + i % 3);
        applicant.gender = static_cast<uint8_t>(1 + i % 2);
        WriteText(applicant.text, "let me in, please (%d)", i);
    }

    record->logs.count = kMaxLogEntries;
    for (int i = 0; i < kMaxLogEntries; ++i) {
        FamilyLogEntry& entry = record->logs.entries[i];
        // Out of time order, so that the merge by time has work to do.
        entry.time.set(static_cast<int32_t>(kFirstLogTime + (i * 7919) % 20 * 3600));
        entry.wEvent.set(static_cast<uint16_t>(1 + i * 6 % 40));
        WriteText(entry.name, "member-%03d", i);
        entry.param1.set(static_cast<int32_t>(i));
    }

    record->officePairCount = kMaxOfficePairs;
    record->officePairs[0] = {kPositionLeader, kLeaderSlots};
    record->officePairs[1] = {kPositionSubLeader, kSubLeaderSlots};
    record->officePairs[2] = {kPositionElder, kElderSlots};
    record->officePairs[3] = {kPositionSteward, kStewardSlots};
    return record;
}

std::string FamilyRecordReply(const FamilyRecord& record)
{
    FamilyReply framing {};
    framing.operation = FamilyOp::kFamilyData;
    framing.subOperation = kWholeRecord;
    std::string reply(reinterpret_cast<const char*>(&framing), sizeof framing);
    reply.append(reinterpret_cast<const char*>(&record), sizeof record);
    return reply;
}

std::string UpgradeStateReply()
{
    FamilyReply framing {};
    framing.operation = FamilyOp::kFamilyNews;
    framing.subOperation = kUpgradeStateChanged;
    std::string reply(reinterpret_cast<const char*>(&framing), sizeof framing);
    reply.append(reinterpret_cast<const char*>(&kUpgradeStateRunning), sizeof kUpgradeStateRunning);
    return reply;
}

}  // namespace kinhall::bench
