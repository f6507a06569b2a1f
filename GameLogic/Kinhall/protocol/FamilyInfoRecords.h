// The short family-info records the server sends on entering the game (reply 14) and when
// the family's basic data change (reply 3), with the family star they carry. Packed,
// little-endian; multi-byte fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "FamilyDineTime.h"
#include "protocol/FamilyRecords.h"

#pragma pack(push, 1)

inline constexpr int kMaxStarLookEntries = 9;

inline constexpr size_t kStarSpeechSize = 49;

// Who the star is; a new-star message carries it alone.
struct FamilyStarIdentity {
    kinhall::le::UInt64 starMemberId;  // 0: no star
    char name[32];
    kinhall::le::Int32 votes;
};
static_assert(sizeof(FamilyStarIdentity) == 44);
static_assert(offsetof(FamilyStarIdentity, name) == 8);
static_assert(offsetof(FamilyStarIdentity, votes) == 40);

// The star's portrait and the look of its statue; a portrait message carries it alone.
struct FamilyStarLook {
    uint8_t portrait[2];
    uint8_t unused2;
    kinhall::le::Int32 lookId;  // 0: no statue
    uint8_t lookCount;  // at most kMaxStarLookEntries
    kinhall::le::Int32 lookItemIds[kMaxStarLookEntries];
    uint8_t lookValues[kMaxStarLookEntries];
};
static_assert(sizeof(FamilyStarLook) == 53);
static_assert(offsetof(FamilyStarLook, lookId) == 3);
static_assert(offsetof(FamilyStarLook, lookCount) == 7);
static_assert(offsetof(FamilyStarLook, lookItemIds) == 8);
static_assert(offsetof(FamilyStarLook, lookValues) == 44);

struct FamilyStarRecord {
    uint8_t unused0[4];
    FamilyStarIdentity identity;
    FamilyStarLook look;
    char speech[kStarSpeechSize];
};
static_assert(sizeof(FamilyStarRecord) == 150);
static_assert(offsetof(FamilyStarRecord, identity) == 4);
static_assert(offsetof(FamilyStarRecord, identity) + offsetof(FamilyStarIdentity, name) == 12);
static_assert(offsetof(FamilyStarRecord, identity) + offsetof(FamilyStarIdentity, votes) == 44);
static_assert(offsetof(FamilyStarRecord, look) == 48);
static_assert(offsetof(FamilyStarRecord, look) + offsetof(FamilyStarLook, lookId) == 51);
static_assert(offsetof(FamilyStarRecord, look) + offsetof(FamilyStarLook, lookCount) == 55);
static_assert(offsetof(FamilyStarRecord, look) + offsetof(FamilyStarLook, lookItemIds) == 56);
static_assert(offsetof(FamilyStarRecord, look) + offsetof(FamilyStarLook, lookValues) == 92);
static_assert(offsetof(FamilyStarRecord, speech) == 101);

struct FamilyInfoRecord {
    uint8_t hasFamily;  // 0: the player belongs to no family
    kinhall::le::UInt64 familyId;
    char familyName[32];
    int8_t myPosition;
    int8_t territoryState;
    uint8_t dineState;
    uint8_t unused44;
    uint8_t territoryStartHour;
    uint8_t territoryStartMinute;
    FamilyDineTime dineTime;
    ItemLevelList itemLevels;
    uint8_t unused251[4];
    int8_t familyLevel;
    kinhall::le::Int32 myMemberValue;  // the local member's list column 8
    kinhall::le::Int32 infoValue7;
    kinhall::le::Int32 myWarScore;
    uint8_t daysUnmaintained;  // 0: upkeep paid
    FamilyStarRecord star;
};
static_assert(sizeof(FamilyInfoRecord) == 419);
static_assert(offsetof(FamilyInfoRecord, familyId) == 1);
static_assert(offsetof(FamilyInfoRecord, familyName) == 9);
static_assert(offsetof(FamilyInfoRecord, myPosition) == 41);
static_assert(offsetof(FamilyInfoRecord, territoryState) == 42);
static_assert(offsetof(FamilyInfoRecord, dineState) == 43);
static_assert(offsetof(FamilyInfoRecord, territoryStartHour) == 45);
static_assert(offsetof(FamilyInfoRecord, dineTime) == 47);
static_assert(offsetof(FamilyInfoRecord, itemLevels) == 50);
static_assert(offsetof(FamilyInfoRecord, familyLevel) == 255);
static_assert(offsetof(FamilyInfoRecord, myMemberValue) == 256);
static_assert(offsetof(FamilyInfoRecord, infoValue7) == 260);
static_assert(offsetof(FamilyInfoRecord, myWarScore) == 264);
static_assert(offsetof(FamilyInfoRecord, daysUnmaintained) == 268);
static_assert(offsetof(FamilyInfoRecord, star) == 269);

// Like FamilyInfoRecord without the has-family byte, and 4 bytes shorter before the day count.
struct FamilyInfoUpdateRecord {
    kinhall::le::UInt64 familyId;
    char familyName[32];
    int8_t unused40;
    int8_t territoryState;
    uint8_t dineState;
    uint8_t unused43;
    uint8_t territoryStartHour;
    uint8_t territoryStartMinute;
    FamilyDineTime dineTime;
    ItemLevelList itemLevels;
    uint8_t unused250[13];
    uint8_t daysUnmaintained;
    FamilyStarRecord star;
};
static_assert(sizeof(FamilyInfoUpdateRecord) == 414);
static_assert(offsetof(FamilyInfoUpdateRecord, territoryState) == 41);
static_assert(offsetof(FamilyInfoUpdateRecord, dineState) == 42);
static_assert(offsetof(FamilyInfoUpdateRecord, territoryStartHour) == 44);
static_assert(offsetof(FamilyInfoUpdateRecord, dineTime) == 46);
static_assert(offsetof(FamilyInfoUpdateRecord, itemLevels) == 49);
static_assert(offsetof(FamilyInfoUpdateRecord, daysUnmaintained) == 263);
static_assert(offsetof(FamilyInfoUpdateRecord, star) == 264);

#pragma pack(pop)
