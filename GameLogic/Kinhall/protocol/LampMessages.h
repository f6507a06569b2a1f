// The loyalty-lamp messages (operation 26), from the reply's sub-operation byte, which is
// their type; a failed operation-26 reply reaches its listeners in the same shape. Packed,
// little-endian; multi-byte fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"

#pragma pack(push, 1)

// The lamp title over an actor.
struct LampTitle {
    kinhall::le::Int32 actorId;
    kinhall::le::UInt64 familyId;  // 0 in a single-title message: the actor's title goes
    char title[32];
};
static_assert(sizeof(LampTitle) == 44);
static_assert(offsetof(LampTitle, familyId) == 4);
static_assert(offsetof(LampTitle, title) == 12);

inline constexpr int kMaxEnemyLogEntries = 7;

struct EnemyLogEntry {
    uint8_t reserved0[8];
    char attackerName[32];
    char attackerFamilyName[32];  // may be empty
    kinhall::le::Int32 time;  // seconds since 1970
    uint8_t kind;  // 0: the attacker put out the lamp; 1: the attacker killed a member
    char killedMemberName[32];
    kinhall::le::Int32 mapId;  // of the kill
};
static_assert(sizeof(EnemyLogEntry) == 113);
static_assert(offsetof(EnemyLogEntry, attackerName) == 8);
static_assert(offsetof(EnemyLogEntry, attackerFamilyName) == 40);
static_assert(offsetof(EnemyLogEntry, time) == 72);
static_assert(offsetof(EnemyLogEntry, kind) == 76);
static_assert(offsetof(EnemyLogEntry, killedMemberName) == 77);
static_assert(offsetof(EnemyLogEntry, mapId) == 109);

struct EnemyLogBlock {
    uint8_t count;  // entries beyond kMaxEnemyLogEntries are ignored
    EnemyLogEntry entries[kMaxEnemyLogEntries];
};
static_assert(sizeof(EnemyLogBlock) == 792);
static_assert(offsetof(EnemyLogBlock, entries) == 1);

inline constexpr int kMaxRankEntries = 20;
inline constexpr int kMaxRankGroups = 4;

struct RankEntry {
    kinhall::le::UInt64 familyId;
    char familyName[32];
    kinhall::le::Int32 value;  // seconds, or a count for the groups that rank by one
    uint8_t reserved44[8];
};
static_assert(sizeof(RankEntry) == 52);
static_assert(offsetof(RankEntry, familyName) == 8);
static_assert(offsetof(RankEntry, value) == 40);

struct RankGroup {
    uint8_t kind;  // 1 to 4
    uint8_t entryCount;  // entries beyond kMaxRankEntries are ignored
    RankEntry entries[kMaxRankEntries];
};
static_assert(sizeof(RankGroup) == 1042);
static_assert(offsetof(RankGroup, entryCount) == 1);
static_assert(offsetof(RankGroup, entries) == 2);

struct RankingBlock {
    uint8_t groupCount;  // groups beyond kMaxRankGroups are ignored
    RankGroup groups[kMaxRankGroups];
};
static_assert(sizeof(RankingBlock) == 4169);
static_assert(offsetof(RankingBlock, groups) == 1);

struct LampBonusEntry {
    uint8_t kind;
    kinhall::le::Int32 seconds;  // kind 100
    kinhall::le::Int32 titleIndex;  // kind 1: 1 to 3
    kinhall::le::Int32 amountA;
    kinhall::le::Int32 amountB;
};
static_assert(sizeof(LampBonusEntry) == 17);
static_assert(offsetof(LampBonusEntry, seconds) == 1);
static_assert(offsetof(LampBonusEntry, titleIndex) == 5);
static_assert(offsetof(LampBonusEntry, amountA) == 9);
static_assert(offsetof(LampBonusEntry, amountB) == 13);

inline constexpr int kMaxLampTitles = 30;
inline constexpr int kMaxLampBonusEntries = 5;

// The titles over actors (type 1); records beyond kMaxLampTitles are ignored.
struct LampTitlesMessage {
    FamilyLampType type;
    uint8_t count;
    LampTitle titles[kMaxLampTitles];
};
static_assert(sizeof(LampTitlesMessage) == 1322);
static_assert(offsetof(LampTitlesMessage, count) == 1);
static_assert(offsetof(LampTitlesMessage, titles) == 2);

// One title (type 2).
struct LampTitleMessage {
    FamilyLampType type;
    LampTitle title;
};
static_assert(sizeof(LampTitleMessage) == 45);
static_assert(offsetof(LampTitleMessage, title) == 1);

// The lamp notice (type 3), raised on as a family event.
struct LampNoticeMessage {
    FamilyLampType type;
    uint8_t notice;
};
static_assert(sizeof(LampNoticeMessage) == 2);

// Type 4.
struct EnemyLogMessage {
    FamilyLampType type;
    EnemyLogBlock enemyLog;
};
static_assert(sizeof(EnemyLogMessage) == 793);
static_assert(offsetof(EnemyLogMessage, enemyLog) == 1);

// Type 5.
struct RecentLogsMessage {
    FamilyLampType type;
    FamilyLogBlock logs;
};
static_assert(sizeof(RecentLogsMessage) == 922);
static_assert(offsetof(RecentLogsMessage, logs) == 1);

// The honour ranking (type 6) or the ranking (type 7).
struct RankingMessage {
    FamilyLampType type;
    RankingBlock ranking;
};
static_assert(sizeof(RankingMessage) == 4170);
static_assert(offsetof(RankingMessage, ranking) == 1);

// The reward (type 8); a count above kMaxLampBonusEntries shows nothing.
struct LampBonusMessage {
    FamilyLampType type;
    uint8_t result;
    uint8_t count;
    LampBonusEntry entries[kMaxLampBonusEntries];
};
static_assert(sizeof(LampBonusMessage) == 88);
static_assert(offsetof(LampBonusMessage, result) == 1);
static_assert(offsetof(LampBonusMessage, count) == 2);
static_assert(offsetof(LampBonusMessage, entries) == 3);

// Type 9 (the reward was collected) carries nothing after its type.
union FamilyLampMessage {
    FamilyLampType type;
    LampTitlesMessage titles;
    LampTitleMessage title;
    LampNoticeMessage notice;
    EnemyLogMessage enemyLog;
    RecentLogsMessage recentLogs;
    RankingMessage ranking;
    LampBonusMessage bonus;
};
static_assert(sizeof(FamilyLampMessage) == 4170);

#pragma pack(pop)
