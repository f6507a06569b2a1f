// The packed records in which the server describes one family. Little-endian, 1-byte
// aligned, copied by value; texts are GBK, terminated inside their fixed fields.
// Multi-byte fields are typed (kinhall::le, common/LittleEndian.h): read with get(), written
// with set(), at any alignment.
#pragma once

#include <cstddef>
#include <cstdint>

#include "CharStr.h"
#include "LittleEndian.h"

#pragma pack(push, 1)

struct FamilyMemberRecord {
    kinhall::le::UInt64 memberId;  // low four bits of byte 6: the id's kind; kind 1 has a short id
    int8_t position;
    uint8_t online;
    uint8_t status;
    kinhall::le::UInt16 titleMarkCount;
    kinhall::le::Int32 mapId;
    kinhall::le::UInt32 column7;
    kinhall::le::UInt32 column8;
    uint8_t reserved25[2];
    kinhall::le::Int32 column14;
    uint8_t reserved31[4];
    char name[32];
    kinhall::le::Int32 column15Time;
    kinhall::le::Int16 level;
    int8_t job;
    int8_t gender;
    uint8_t reserved75[4];
    kinhall::le::Int32 warScore;
    kinhall::le::UInt32 lastOnline;
    uint8_t reserved87[8];
    kinhall::le::UInt32 column9;
    kinhall::le::UInt16 column11;
    kinhall::le::UInt16 column10;
    kinhall::le::UInt32 column12;
    kinhall::le::UInt16 column13;
    kinhall::le::UInt16 column17;
    uint8_t reserved111[19];
    uint8_t column19;
    uint8_t column18;
    kinhall::le::Int32 territoryContribution;
    uint8_t reserved136[6];
};
// These checks tie the struct to the wire layout: a field added, removed or resized fails the
// build here and does not silently shift the later fields.
static_assert(sizeof(FamilyMemberRecord) == 142);
static_assert(offsetof(FamilyMemberRecord, position) == 8);
static_assert(offsetof(FamilyMemberRecord, online) == 9);
static_assert(offsetof(FamilyMemberRecord, status) == 10);
static_assert(offsetof(FamilyMemberRecord, titleMarkCount) == 11);
static_assert(offsetof(FamilyMemberRecord, mapId) == 13);
static_assert(offsetof(FamilyMemberRecord, column7) == 17);
static_assert(offsetof(FamilyMemberRecord, column8) == 21);
static_assert(offsetof(FamilyMemberRecord, column14) == 27);
static_assert(offsetof(FamilyMemberRecord, name) == 35);
static_assert(offsetof(FamilyMemberRecord, column15Time) == 67);
static_assert(offsetof(FamilyMemberRecord, level) == 71);
static_assert(offsetof(FamilyMemberRecord, job) == 73);
static_assert(offsetof(FamilyMemberRecord, gender) == 74);
static_assert(offsetof(FamilyMemberRecord, warScore) == 79);
static_assert(offsetof(FamilyMemberRecord, lastOnline) == 83);
static_assert(offsetof(FamilyMemberRecord, column9) == 95);
static_assert(offsetof(FamilyMemberRecord, column11) == 99);
static_assert(offsetof(FamilyMemberRecord, column10) == 101);
static_assert(offsetof(FamilyMemberRecord, column12) == 103);
static_assert(offsetof(FamilyMemberRecord, column13) == 107);
static_assert(offsetof(FamilyMemberRecord, column17) == 109);
static_assert(offsetof(FamilyMemberRecord, column19) == 130);
static_assert(offsetof(FamilyMemberRecord, column18) == 131);
static_assert(offsetof(FamilyMemberRecord, territoryContribution) == 132);

struct FamilyLogEntry {
    kinhall::le::Int32 time;
    kinhall::le::UInt16 wEvent;
    char name[32];
    kinhall::le::Int32 param1;
    kinhall::le::Int32 param2;
};
static_assert(sizeof(FamilyLogEntry) == 46);
static_assert(offsetof(FamilyLogEntry, wEvent) == 4);
static_assert(offsetof(FamilyLogEntry, name) == 6);
static_assert(offsetof(FamilyLogEntry, param1) == 38);

inline constexpr int kMaxLogEntries = 20;

// The array has its full width whatever count says. A byte can hold up to 255, so a loop over the
// entries must also stop at kMaxLogEntries.
struct FamilyLogBlock {
    uint8_t count;
    FamilyLogEntry entries[kMaxLogEntries];
};
// 1 count byte + 20 entries * 46 bytes = 921.
static_assert(sizeof(FamilyLogBlock) == 921);

struct FamilyApplicant {
    kinhall::le::UInt64 playerId;
    uint8_t reserved8[5];
    char name[32];
    uint8_t reserved45[4];
    kinhall::le::Int16 level;
    int8_t job;
    // Unsigned here but signed in FamilyMemberRecord: a byte of 0xFF reads as 255 here and as -1
    // there.
    uint8_t gender;
    uint8_t reserved53[144];
    // Holds 44 bytes of text and the terminator, and ends the record: 197 + 45 = 242.
    char text[45];
};
static_assert(sizeof(FamilyApplicant) == 242);
static_assert(offsetof(FamilyApplicant, name) == 13);
static_assert(offsetof(FamilyApplicant, level) == 49);
static_assert(offsetof(FamilyApplicant, text) == 197);

struct MaterialStockEntry {
    kinhall::le::Int32 itemId;
    kinhall::le::Int32 amount;
    kinhall::le::Int32 second;
    kinhall::le::Int32 third;
};
static_assert(sizeof(MaterialStockEntry) == 16);

struct UpgradeQueueEntry {
    kinhall::le::Int32 itemId;
    uint8_t targetLevel;
    uint8_t unused[4];
    kinhall::le::Int32 elapsedSeconds;
};
static_assert(sizeof(UpgradeQueueEntry) == 13);

struct ItemLevelEntry {
    kinhall::le::Int32 itemId;
    uint8_t level;
};
static_assert(sizeof(ItemLevelEntry) == 5);

inline constexpr int kMaxItemLevels = 40;

// The item levels of the family-info records, kept by the upgrade logic.
struct ItemLevelList {
    uint8_t count;
    ItemLevelEntry entries[kMaxItemLevels];
};
// 1 count byte + 40 entries * 5 bytes = 201.
static_assert(sizeof(ItemLevelList) == 201);
static_assert(offsetof(ItemLevelList, entries) == 1);

struct OfficeSlotPair {
    uint8_t position;
    uint8_t slots;
};
static_assert(sizeof(OfficeSlotPair) == 2);

// These limits are part of the wire layout, as they size the arrays inside FamilyRecord; changing
// one moves the fields behind its array. 300 members do not fit a one-byte count, which is why
// memberCount has two bytes.
inline constexpr int kMaxMembers = 300;
inline constexpr int kMaxApplicants = 30;
inline constexpr int kMaterialEntries = 5;
inline constexpr int kMaxQueuedUpgrades = 2;
inline constexpr int kMaxOfficePairs = 4;

struct FamilyRecord {
    kinhall::le::Int32 head;
    uint8_t intakeMode;  // 0: merge into the present member objects, else rebuild them
    kinhall::le::Int16 memberCount;
    FamilyMemberRecord members[kMaxMembers];
    kinhall::le::UInt64 familyId;  // 0: the player has no family
    uint8_t upgradeState;
    char familyName[32];
    char leaderName[32];
    char notice[361];
    char declaration[361];
    kinhall::le::Int32 infoValue1;
    kinhall::le::Int32 infoValue2;
    kinhall::le::Int32 infoValue3;
    kinhall::le::Int32 infoValue4;
    kinhall::le::Int32 infoValue5;
    kinhall::le::Int32 familyLevel;
    uint8_t reserved43426[4];
    uint8_t applySetting;
    uint8_t applicantCount;
    FamilyApplicant applicants[kMaxApplicants];
    kinhall::le::Int32 infoValue6;
    kinhall::le::Int32 infoValue7;
    uint8_t materialReserved[9];  // the material block starts here
    MaterialStockEntry materials[kMaterialEntries];
    FamilyLogBlock logs;
    uint8_t queueCount;
    UpgradeQueueEntry queue[kMaxQueuedUpgrades];
    kinhall::le::Int32 hallElapsedSeconds;
    kinhall::le::Int32 talkRoomId;
    kinhall::le::Int16 territoryState;
    kinhall::le::Int16 memberLimit;
    uint8_t officePairCount;
    OfficeSlotPair officePairs[kMaxOfficePairs];
    int8_t territoryFlag;
};
// The last field, at offset 51758, is one byte wide, which closes the record at 51759.
static_assert(sizeof(FamilyRecord) == 51759);
static_assert(offsetof(FamilyRecord, head) == 0);
static_assert(offsetof(FamilyRecord, intakeMode) == 4);
static_assert(offsetof(FamilyRecord, memberCount) == 5);
static_assert(offsetof(FamilyRecord, members) == 7);
static_assert(offsetof(FamilyRecord, familyId) == 42607);
static_assert(offsetof(FamilyRecord, upgradeState) == 42615);
static_assert(offsetof(FamilyRecord, familyName) == 42616);
static_assert(offsetof(FamilyRecord, leaderName) == 42648);
static_assert(offsetof(FamilyRecord, notice) == 42680);
static_assert(offsetof(FamilyRecord, declaration) == 43041);
static_assert(offsetof(FamilyRecord, infoValue1) == 43402);
static_assert(offsetof(FamilyRecord, infoValue2) == 43406);
static_assert(offsetof(FamilyRecord, infoValue3) == 43410);
static_assert(offsetof(FamilyRecord, infoValue4) == 43414);
static_assert(offsetof(FamilyRecord, infoValue5) == 43418);
static_assert(offsetof(FamilyRecord, familyLevel) == 43422);
static_assert(offsetof(FamilyRecord, applySetting) == 43430);
static_assert(offsetof(FamilyRecord, applicantCount) == 43431);
static_assert(offsetof(FamilyRecord, applicants) == 43432);
static_assert(offsetof(FamilyRecord, infoValue6) == 50692);
static_assert(offsetof(FamilyRecord, infoValue7) == 50696);
static_assert(offsetof(FamilyRecord, materialReserved) == 50700);
static_assert(offsetof(FamilyRecord, materials) == 50709);
static_assert(offsetof(FamilyRecord, logs) == 50789);
static_assert(offsetof(FamilyRecord, queueCount) == 51710);
static_assert(offsetof(FamilyRecord, queue) == 51711);
static_assert(offsetof(FamilyRecord, hallElapsedSeconds) == 51737);
static_assert(offsetof(FamilyRecord, talkRoomId) == 51741);
static_assert(offsetof(FamilyRecord, territoryState) == 51745);
static_assert(offsetof(FamilyRecord, memberLimit) == 51747);
static_assert(offsetof(FamilyRecord, officePairCount) == 51749);
static_assert(offsetof(FamilyRecord, officePairs) == 51750);
static_assert(offsetof(FamilyRecord, territoryFlag) == 51758);

// The member-list reply (10/2): the family record up to and without the family id.
struct FamilyMemberList {
    kinhall::le::Int32 head;
    uint8_t intakeMode;
    kinhall::le::Int16 memberCount;
    FamilyMemberRecord members[kMaxMembers];
};
// Keeps this struct an exact prefix of FamilyRecord: its size must equal the offset of familyId,
// and the checks below pin each field to its twin. A change to the front of one struct has to be
// made in both.
static_assert(sizeof(FamilyMemberList) == offsetof(FamilyRecord, familyId));
static_assert(offsetof(FamilyMemberList, head) == offsetof(FamilyRecord, head));
static_assert(offsetof(FamilyMemberList, intakeMode) == offsetof(FamilyRecord, intakeMode));
static_assert(offsetof(FamilyMemberList, memberCount) == offsetof(FamilyRecord, memberCount));
static_assert(offsetof(FamilyMemberList, members) == offsetof(FamilyRecord, members));

inline constexpr size_t kMemberListSize = sizeof(FamilyMemberList);
static_assert(kMemberListSize == 42607);

#pragma pack(pop)

// Ends a text field taken in from outside inside its own width, without splitting a
// character.
template <size_t N>
void TerminateField(char (&field)[N])
{
    kinhall::TerminateInField(field, static_cast<int>(N));
}

// 64-bit ids travel as two 32-bit halves, low half first.
// The 64-bit member id of any record that names a member by its `memberId` field.
template <class Record>
uint64_t MemberIdOf(const Record& record)
{
    return record.memberId.get();
}
inline uint64_t JoinId(uint32_t low, uint32_t high) { return static_cast<uint64_t>(high) << 32 | low; }
inline uint32_t LowHalf(uint64_t id) { return static_cast<uint32_t>(id); }
inline uint32_t HighHalf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }
