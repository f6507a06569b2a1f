// The states a fuzz session may start from, so that the fuzzed part meets the windows where
// they go deep rather than in their empty state: the server's messages a client gets when
// a player of a family opens the windows, built well-formed. An input chooses which of them
// run, in the order of SetUp, with one bit each (HostSession::SetUp).
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "ByteStream.h"
#include "HostEvents.h"
#include "SimHost.h"
#include "host/Scene.h"
#include "protocol/DineMessages.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FinanceMessages.h"
#include "protocol/LampMessages.h"
#include "protocol/SceneMessages.h"
#include "protocol/StarMessages.h"
#include "protocol/UpgradeMessages.h"
#include "UpgradeContent.h"

namespace kinhall::fuzz {

inline constexpr uint64_t kLocalPlayerId = 0x0000000100000007;
inline constexpr char kLocalPlayerName[] = "Ann";
inline constexpr int kTerritoryMapId = 777;
inline constexpr char kTerritoryListPath[] = "map\\fw00000777.fscene";
inline constexpr char kTerritoryStarPath[] = "map\\fw00000777.fstar";

enum SetUp : uint8_t {
    kSetUpFamily = 1 << 0,      // the family record with members, offices and logs, and the family info
    kSetUpFamilyList = 1 << 1,  // a page of the family list and a family's detail
    kSetUpBanquet = 1 << 2,     // the banquet's time, stock and state, and an open guessing round
    kSetUpTerritory = 1 << 3,   // the player on the territory map, the activity running
    kSetUpUpgrade = 1 << 4,     // the hall, the stock, the item levels and a running upgrade
    kSetUpLamp = 1 << 5,        // the lamp's titles, rankings, enemy log and reward
    kSetUpStar = 1 << 6,        // the star (the local player) with its statue and speech
    kSetUpTreasury = 1 << 7,    // the wage and the jade exchange
};

namespace set_up {

inline constexpr uint64_t kFamilyId = 77001;
inline constexpr uint64_t kOtherFamilyId = 88002;
inline constexpr int kFamilyLevel = 3;  // a large family: more office slots
inline constexpr int kLeader = 2;
inline constexpr int kMember = 0;
// The other members' positions: every office and every rank below them, more members
// than the sorts take without partitioning.
inline constexpr int kOtherPositions[] = {2, 3, 4, 4, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 6, 6, 7, 7, 7};
// The local member's position, by the input's byte: the leader first.
inline constexpr int kLocalPositions[] = {2, 3, 4, 5, 0, 1, 6, 7};
inline constexpr const char* kMemberNames[] = {"Bo",  "Cy",  "Di",   "Ed",  "Flo", "Gus", "Hal", "Ivy",
                                               "Jo",  "Kai", "Lea",  "Mo",  "Ned", "Oda", "Pia", "Quin",
                                               "Rex", "Sol", "Tia",  "Uma", "Vic", "Wyn", "Xia"};
static_assert(std::size(kMemberNames) == std::size(kOtherPositions));
inline constexpr uint16_t kTitleMarks[] = {0, 5, 10, 20};
inline constexpr uint32_t kMaterialItems[] = {20200423, 20200424, 20200425};
inline constexpr int kServerTime = 1700000000;

// Log entries of every sentence, with the parameters each reads: the family's own log
// and the lamp's recent logs. A parameter names what its sentence looks up: a position, a
// material, a member's short id (0x107: member 7), a building, a row of resource table 56
// (3: a friendship kind), a time, an outcome, a boss.
struct LogCode {
    uint16_t code;
    int32_t p1;
    int32_t p2;
};
inline constexpr LogCode kFamilyLogCodes[kMaxLogEntries] = {
    {1, 3, 0},         {2, 0, 0},       {3, 0, 0},        {4, 0, 0},        {5, 20200423, 7},
    {6, 0, 0},         {7, 0x107, 0},   {8, 0, 0},        {9, 2, kFuzzForge}, {10, 3, 0},
    {11, 2, kFuzzLibrary}, {12, 0, 0},  {13, 3, 4},       {14, kServerTime, 0}, {15, kServerTime, 0},
    {16, 500, 0},      {17, 100, 20},   {18, 12, 0},      {29, 20751012, 3}, {30, 20200424, 20200425},
};
inline constexpr LogCode kLampLogCodes[kMaxLogEntries] = {
    {19, 0, 0},        {20, 0, 0},      {21, 0, 0},       {22, 0, 0},       {23, 7200, 0},
    {24, 3, 0},        {28, 0, 0},      {31, 300, 0},     {32, 0, 0},       {36, 0, 0},
    {37, kFuzzForge, 2}, {38, 4, 5},    {39, kFuzzTower, 30}, {101, 20200423, 0}, {102, 3, 0},
    {105, 600, 2},     {112, 1, 9},     {113, 2, 0},      {115, 40620501, 0}, {118, 0, 0},
};
inline constexpr int kApplicantCount = 2;
inline constexpr int kListRows = 20;

template <size_t N>
void Put(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N - 1);
}

template <class Body>
std::string Bytes(const Body& body)
{
    return std::string(reinterpret_cast<const char*>(&body), sizeof body);
}

// A successful reply of the operation; `body` starts at the sub-operation byte, where the
// layouts that begin with their type have it.
inline std::string Reply(FamilyOp operation, const std::string& body)
{
    return std::string(2, '\0') + static_cast<char>(operation) + body;
}

inline std::string Reply(FamilyOp operation, uint8_t subOperation, const std::string& payload = {})
{
    return Reply(operation, std::string(1, static_cast<char>(subOperation)) + payload);
}

inline uint64_t MemberId(int index) { return 0x0000000100000100 + static_cast<uint64_t>(index); }

inline void FillMember(FamilyMemberRecord& member, uint64_t id, int position, const char* name, int index)
{
    StoreField<uint64_t>(member.memberId, id);
    member.position = static_cast<int8_t>(position);
    member.online = index % 3 != 2 ? 1 : 0;
    StoreField<uint16_t>(member.titleMarkCount, kTitleMarks[index % std::size(kTitleMarks)]);
    StoreField<int32_t>(member.mapId, index == 0 ? kTerritoryMapId : 12 + index);
    StoreField<int32_t>(member.column7, 100 * index);
    StoreField<uint32_t>(member.column8, 7 * index);
    StoreField<int32_t>(member.column14, index);
    Put(member.name, name);
    StoreField<int32_t>(member.column15Time, kServerTime - 86400 * index);
    StoreField<int16_t>(member.level, static_cast<int16_t>(30 + 5 * index));
    member.job = static_cast<int8_t>(index % 4);
    member.gender = static_cast<int8_t>(index % 2);
    StoreField<int32_t>(member.warScore, 50 * index);
    StoreField<int32_t>(member.lastOnline, kServerTime - 3600 * index);
    StoreField<int32_t>(member.territoryContribution, 10 * index);
    StoreField<int32_t>(member.column9, 3 * index % 11);
    StoreField<int16_t>(member.column10, static_cast<int16_t>(index % 4));
    StoreField<int16_t>(member.column11, static_cast<int16_t>(7 * index % 13));
    StoreField<int32_t>(member.column12, 1000 - 9 * index);
    StoreField<int16_t>(member.column13, static_cast<int16_t>(index % 2));
    StoreField<int16_t>(member.column17, static_cast<int16_t>(index % 5));
    member.column18 = static_cast<uint8_t>(index % 3);
    member.column19 = static_cast<uint8_t>(index % 2);
}

// Out of time order, as the sorts find them.
inline void FillLogs(FamilyLogBlock& logs, const LogCode (&codes)[kMaxLogEntries])
{
    logs.count = kMaxLogEntries;
    for (int i = 0; i < kMaxLogEntries; ++i) {
        FamilyLogEntry& entry = logs.entries[i];
        StoreField<int32_t>(entry.time, kServerTime - 600 * (7 * i % kMaxLogEntries));
        StoreField<uint16_t>(entry.wEvent, codes[i].code);
        Put(entry.name, kMemberNames[i]);
        StoreField<int32_t>(entry.param1, codes[i].p1);
        StoreField<int32_t>(entry.param2, codes[i].p2);
    }
}

inline int LocalPosition(uint8_t choice) { return kLocalPositions[choice % std::size(kLocalPositions)]; }

// The local member and the others, every office held; the leader is the local member when
// its position is the leader's.
inline std::string FamilyRecordMessage(int localPosition)
{
    const auto record = std::make_unique<FamilyRecord>();
    record->intakeMode = 1;
    FillMember(record->members[0], kLocalPlayerId, localPosition, kLocalPlayerName, 0);
    const char* leader = localPosition == kLeader ? kLocalPlayerName : kMemberNames[0];
    int count = 1;
    for (const int position : kOtherPositions) {
        const bool secondLeader = position == kLeader && localPosition == kLeader;
        FillMember(record->members[count], MemberId(count), secondLeader ? kMember : position,
                   kMemberNames[count - 1], count);
        ++count;
    }
    StoreField<uint16_t>(record->memberCount, static_cast<uint16_t>(count));
    StoreField<uint64_t>(record->familyId, kFamilyId);
    Put(record->familyName, "Oakhall");
    Put(record->leaderName, leader);
    Put(record->notice, "Meet at the hall");
    Put(record->declaration, "Oak and ash");
    StoreField<int32_t>(record->infoValue1, 1200);
    StoreField<int32_t>(record->infoValue5, 300);
    StoreField<int32_t>(record->familyLevel, kFamilyLevel);
    record->applySetting = 1;
    record->applicantCount = kApplicantCount;
    for (int i = 0; i < kApplicantCount; ++i) {
        FamilyApplicant& applicant = record->applicants[i];
        StoreField<uint64_t>(applicant.playerId, MemberId(50 + i));
        Put(applicant.name, i == 0 ? "Kit" : "Lu");
        StoreField<int16_t>(applicant.level, static_cast<int16_t>(20 + i));
        applicant.job = static_cast<int8_t>(i);
        Put(applicant.text, "Let me in");
    }
    for (size_t i = 0; i < std::size(kMaterialItems); ++i) {
        StoreField<uint32_t>(record->materials[i].itemId, kMaterialItems[i]);
        StoreField<int32_t>(record->materials[i].amount, 40 * static_cast<int>(i + 1));
    }
    FillLogs(record->logs, kFamilyLogCodes);
    record->queueCount = 1;
    StoreField<uint32_t>(record->queue[0].itemId, kFuzzForge);
    record->queue[0].targetLevel = 2;
    StoreField<uint32_t>(record->queue[0].elapsedSeconds, 60);
    StoreField<uint32_t>(record->talkRoomId, 5);
    StoreField<int16_t>(record->territoryState, 10);
    StoreField<int16_t>(record->memberLimit, 50);
    record->officePairCount = kMaxOfficePairs;
    for (int i = 0; i < kMaxOfficePairs; ++i)
        record->officePairs[i] = {static_cast<uint8_t>(kLeader + i), static_cast<uint8_t>(1 << i)};
    record->territoryFlag = 1;
    return Reply(FamilyOp::kFamilyData, static_cast<uint8_t>(FamilyDataType::kWholeRecord), Bytes(*record));
}

inline void FillItemLevels(ItemLevelList& levels)
{
    const int buildings[] = {kFuzzForge, kFuzzLibrary, kFuzzTower};
    levels.count = static_cast<uint8_t>(std::size(buildings));
    for (size_t i = 0; i < std::size(buildings); ++i) {
        StoreField<int32_t>(levels.entries[i].itemId, buildings[i]);
        levels.entries[i].level = static_cast<uint8_t>(i + 1);
    }
}

// The star: the local player, with a statue of two look items and a speech.
inline void FillStar(FamilyStarRecord& star)
{
    StoreField<uint64_t>(star.identity.starMemberId, kLocalPlayerId);
    Put(star.identity.name, kLocalPlayerName);
    StoreField<int32_t>(star.identity.votes, 12);
    StoreField<uint16_t>(star.look.portrait, 2);
    StoreField<int32_t>(star.look.lookId, 7);
    star.look.lookCount = 2;
    StoreField<int32_t>(star.look.lookItemIds[0], 501);
    StoreField<int32_t>(star.look.lookItemIds[1], 502);
    star.look.lookValues[0] = 11;
    star.look.lookValues[1] = 12;
    Put(star.speech, "Shine on");
}

inline std::string FamilyInfoMessage(int localPosition, bool withStar)
{
    FamilyInfoRecord info {};
    info.hasFamily = 1;
    StoreField<uint64_t>(info.familyId, kFamilyId);
    Put(info.familyName, "Oakhall");
    info.myPosition = static_cast<int8_t>(localPosition);
    info.territoryStartHour = 20;
    info.territoryStartMinute = 30;
    info.dineTime = {0, 19, 45};
    FillItemLevels(info.itemLevels);
    info.familyLevel = kFamilyLevel;
    StoreField<uint32_t>(info.myMemberValue, 250);
    StoreField<uint32_t>(info.myWarScore, 12);
    if (withStar)
        FillStar(info.star);
    return Reply(FamilyOp::kFamilyInfo, Bytes(info));
}

inline void Family(simhost::SimHost& host, int localPosition)
{
    host.Reply(FamilyRecordMessage(localPosition));
    host.Reply(FamilyInfoMessage(localPosition, false));
}

// A first page of more families than the sorts take without partitioning, of every join
// mode, the player applied to the first; then the first one's detail.
inline void FamilyList(simhost::SimHost& host)
{
    const auto page = std::make_unique<FamilyListMessage>();
    page->firstPage = 1;
    StoreField<int32_t>(page->rowCount, kListRows);
    for (int i = 0; i < kListRows; ++i) {
        FamilyListRow& row = page->rows[i];
        StoreField<uint64_t>(row.familyId, kOtherFamilyId + static_cast<uint64_t>(7 * i % kListRows));
        Put(row.familyName, kMemberNames[(5 * i + 3) % std::size(kMemberNames)]);
        Put(row.leaderName, kMemberNames[i]);
        row.joinMode = static_cast<uint8_t>(i % 4);
        StoreField<int16_t>(row.valueA, static_cast<int16_t>(10 * (i % 7)));
        StoreField<int16_t>(row.valueB, static_cast<int16_t>(3 * (i % 5)));
        row.smallValue1 = static_cast<uint8_t>(i % 3);
        row.smallValue2 = static_cast<uint8_t>(i % 6);
        row.weekday = static_cast<uint8_t>(i % 7);
        row.hour = static_cast<uint8_t>(i % 24);
        row.minute = static_cast<uint8_t>(15 * (i % 4));
    }
    page->appliedCount = 1;
    StoreField<uint64_t>(page->applied[0].familyId, kOtherFamilyId);
    host.Reply(Reply(FamilyOp::kFamilyList, Bytes(*page)));
    FamilyDetail detail {};
    StoreField<uint64_t>(detail.familyId, kOtherFamilyId);
    Put(detail.detail, "Elm welcomes the brave");
    host.Reply(Reply(FamilyOp::kFamilyDetail, Bytes(detail)));
}

// The time, the family's stock with the recipes' stuff, the banquet running, and a
// guessing round opened against another member.
inline void Banquet(simhost::SimHost& host)
{
    DineTimeMessage time {DineMessageType::kSetTime, {0, 19, 45}};
    host.Reply(Reply(FamilyOp::kDine, Bytes(time)));
    DineInfoMessage info {};
    info.type = DineMessageType::kInfo;
    const uint32_t stuff[] = {5005, 6006, 20200423};
    info.info.stuffCount = static_cast<uint8_t>(std::size(stuff));
    for (size_t i = 0; i < std::size(stuff); ++i) {
        StoreField<uint32_t>(info.info.stuff[i].itemId, stuff[i]);
        StoreField<uint16_t>(info.info.stuff[i].count, static_cast<uint16_t>(3 + i));
    }
    info.info.menuCount = 2;
    for (int i = 0; i < kDineKitchenValues; ++i)
        StoreField<uint32_t>(info.info.kitchenValues[i].value, static_cast<uint32_t>(10 * i));
    info.stuffAwardCount = 1;
    host.Reply(Reply(FamilyOp::kDine, Bytes(info)));
    DineStateMessage state {DineMessageType::kState, 2, {0, 19, 45}};
    host.Reply(Reply(FamilyOp::kDine, Bytes(state)));
    GuessRoundMessage round {};
    round.type = DineMessageType::kGuessRound;
    round.round.roundKey = 9;
    StoreField<uint16_t>(round.round.mine.firstCount, 4);
    StoreField<uint16_t>(round.round.mine.firstHits, 3);
    StoreField<uint64_t>(round.round.otherPlayerId, MemberId(1));
    StoreField<uint16_t>(round.round.other.firstCount, 2);
    host.Reply(Reply(FamilyOp::kDine, Bytes(round)));
}

// The territory map entered (its scene records and highlight list are in every session),
// the activity's start time and state, the territory state and a question round asked.
inline void Territory(simhost::SimHost& host)
{
    host.SetServerTime(kServerTime);
    const auto entered = std::make_unique<EnteredMapRecord>();
    entered->mapType = kFamilyTerritoryMapType;
    host.Deliver(host_events::kMapEntered, reinterpret_cast<intptr_t>(entered.get()), kTerritoryMapId);
    constexpr uint8_t kStartHour = 20;
    constexpr uint8_t kStartMinute = 30;
    constexpr uint8_t kActivityRunning = 1;
    const auto news = static_cast<uint8_t>(TerritoryActivityType::kStartTime);
    host.Reply(Reply(FamilyOp::kFamilyNews, news, std::string {static_cast<char>(0), static_cast<char>(kStartHour),
                                                               static_cast<char>(kStartMinute)}));
    host.Reply(Reply(FamilyOp::kFamilyNews, static_cast<uint8_t>(TerritoryActivityType::kEventState),
                     std::string(1, static_cast<char>(kActivityRunning))));
    const int16_t territoryState = 10;
    std::string state(2, '\0');
    std::memcpy(state.data(), &territoryState, sizeof territoryState);
    host.Reply(Reply(FamilyOp::kTerritoryState, state));
    const auto question = std::make_unique<TerritoryQuestion>();
    question->roundState = 1;
    question->questionCount = 5;
    question->questionNumber = 1;
    StoreField<uint64_t>(question->turnPlayerId, kLocalPlayerId);
    Put(question->turnPlayerName, kLocalPlayerName);
    StoreField<uint32_t>(question->questionId, 42);
    question->kind = 3;
    const char* const texts[] = {"Which tree?", "Oak", "Ash", "Yew"};
    for (size_t i = 0; i < std::size(texts); ++i)
        std::strncpy(question->texts[i], texts[i], TerritoryQuestion::kTextSize - 1);
    host.Reply(Reply(FamilyOp::kFamilyNews, static_cast<uint8_t>(TerritoryActivityType::kQuestionRound),
                     Bytes(*question)));
}

// The hall upgrading, the stock, the buildings' levels and a building upgrading; the
// friendship values of both kinds.
inline void Upgrade(simhost::SimHost& host)
{
    UpgradeBlockMessage data {};
    data.type = UpgradeMessageType::kUpgradeData;
    FamilyUpgradeBlock& block = data.block;
    block.hallState = 3;
    StoreField<uint32_t>(block.hallElapsedSeconds, 600);
    StoreField<uint32_t>(block.hallFigure, 2);
    block.daysUnmaintained = 1;
    block.stockCount = static_cast<uint8_t>(std::size(kMaterialItems));
    for (size_t i = 0; i < std::size(kMaterialItems); ++i) {
        StoreField<uint32_t>(block.stock[i].itemId, kMaterialItems[i]);
        StoreField<int32_t>(block.stock[i].amount, 25 * static_cast<int>(i + 1));
    }
    FillItemLevels(block.itemLevels);
    block.queueCount = 1;
    StoreField<uint32_t>(block.queue[0].itemId, kFuzzLibrary);
    block.queue[0].targetLevel = 2;
    StoreField<uint32_t>(block.queue[0].elapsedSeconds, 120);
    host.Reply(Reply(FamilyOp::kUpgrade, Bytes(data)));
    FriendValuesMessage friends {};
    friends.type = FriendValuesType::kValues;
    friends.count = 2;
    friends.entries[0] = {3, {}};
    StoreField<int32_t>(friends.entries[0].value, 150);
    friends.entries[1] = {5, {}};
    StoreField<int32_t>(friends.entries[1].value, 420);
    host.Reply(Reply(FamilyOp::kFriendValues, Bytes(friends)));
}

inline void FillRankGroup(RankGroup& group, uint8_t kind, int entries)
{
    group.kind = kind;
    group.entryCount = static_cast<uint8_t>(entries);
    for (int i = 0; i < entries; ++i) {
        RankEntry& entry = group.entries[i];
        StoreField<uint64_t>(entry.familyId, i == 1 ? kFamilyId : kOtherFamilyId + static_cast<uint64_t>(i));
        Put(entry.familyName, i == 1 ? "Oakhall" : kMemberNames[i]);
        StoreField<int32_t>(entry.value, 3725 - 100 * i);
    }
}

// Titles over two actors, the ranking and the honour ranking of every kind, the enemy log,
// the recent logs and an unclaimed reward.
inline void Lamp(simhost::SimHost& host)
{
    const auto titles = std::make_unique<LampTitlesMessage>();
    titles->type = FamilyLampType::kTitles;
    titles->count = 2;
    StoreField<int32_t>(titles->titles[0].actorId, 31);
    StoreField<uint64_t>(titles->titles[0].familyId, kFamilyId);
    Put(titles->titles[0].title, "Lamp keeper");
    StoreField<int32_t>(titles->titles[1].actorId, 32);
    StoreField<uint64_t>(titles->titles[1].familyId, kOtherFamilyId);
    Put(titles->titles[1].title, "Guard");
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*titles)));
    for (const FamilyLampType type : {FamilyLampType::kRanking, FamilyLampType::kHonourRanking}) {
        const auto ranking = std::make_unique<RankingMessage>();
        ranking->type = type;
        ranking->ranking.groupCount = kMaxRankGroups;
        for (int group = 0; group < kMaxRankGroups; ++group)
            FillRankGroup(ranking->ranking.groups[group], static_cast<uint8_t>(group + 1), 3);
        host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*ranking)));
    }
    const auto enemies = std::make_unique<EnemyLogMessage>();
    enemies->type = FamilyLampType::kEnemyLog;
    enemies->enemyLog.count = 2;
    for (int i = 0; i < 2; ++i) {
        EnemyLogEntry& entry = enemies->enemyLog.entries[i];
        Put(entry.attackerName, "Raider");
        Put(entry.attackerFamilyName, i == 0 ? "Ashen" : "");
        StoreField<uint32_t>(entry.time, kServerTime - 60 * i);
        entry.kind = static_cast<uint8_t>(i);
        Put(entry.killedMemberName, kMemberNames[i]);
        StoreField<int32_t>(entry.mapId, kTerritoryMapId);
    }
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*enemies)));
    const auto logs = std::make_unique<RecentLogsMessage>();
    logs->type = FamilyLampType::kRecentLogs;
    FillLogs(logs->logs, kLampLogCodes);
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*logs)));
    LampBonusMessage bonus {};
    bonus.type = FamilyLampType::kBonus;
    bonus.result = 1;
    bonus.count = 2;
    bonus.entries[0].kind = 1;
    StoreField<int32_t>(bonus.entries[0].titleIndex, 2);
    StoreField<int32_t>(bonus.entries[0].amountA, 100);
    bonus.entries[1].kind = 100;
    StoreField<int32_t>(bonus.entries[1].seconds, 3600);
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(bonus)));
}

// The family info with the star, its statue's file on the territory map, a new portrait
// and the speech set.
inline void Star(simhost::SimHost& host, int localPosition)
{
    host.Files().SetFile(kTerritoryStarPath, std::string("2 5 6"));
    host.Reply(FamilyInfoMessage(localPosition, true));
    StarPortraitMessage portrait {};
    portrait.type = FamilyStarType::kPortraitDrawn;
    StoreField<uint16_t>(portrait.look.portrait, 3);
    StoreField<int32_t>(portrait.look.lookId, 7);
    portrait.look.lookCount = 1;
    StoreField<int32_t>(portrait.look.lookItemIds[0], 501);
    host.Reply(Reply(FamilyOp::kFamilyStar, Bytes(portrait)));
    StarSpeechMessage speech {};
    speech.type = FamilyStarType::kSpeechSet;
    Put(speech.speech, "Shine on, Oakhall");
    host.Reply(Reply(FamilyOp::kFamilyStar, Bytes(speech)));
}

inline void Treasury(simhost::SimHost& host)
{
    WageInfoMessage wage {};
    wage.type = FinanceMessageType::kWageInfo;
    wage.wage.wageSetting = 2;
    StoreField<uint32_t>(wage.wage.wageAmount, 5000);
    StoreField<uint32_t>(wage.wage.firstJadeAmount, 30);
    StoreField<uint32_t>(wage.wage.secondJadeAmount, 12);
    host.Reply(Reply(FamilyOp::kFinance, Bytes(wage)));
    ClaimableWageMessage claimable {};
    claimable.type = FinanceMessageType::kClaimableWage;
    StoreField<uint32_t>(claimable.claimableWage, 700);
    host.Reply(Reply(FamilyOp::kFinance, Bytes(claimable)));
}

}  // namespace set_up

// Runs the chosen set-ups; `position` chooses the local member's position in the family.
inline void RunSetUps(simhost::SimHost& host, uint8_t setUps, uint8_t position)
{
    const int localPosition = set_up::LocalPosition(position);
    if (setUps & kSetUpFamily)
        set_up::Family(host, localPosition);
    if (setUps & kSetUpFamilyList)
        set_up::FamilyList(host);
    if (setUps & kSetUpBanquet)
        set_up::Banquet(host);
    if (setUps & kSetUpTerritory)
        set_up::Territory(host);
    if (setUps & kSetUpUpgrade)
        set_up::Upgrade(host);
    if (setUps & kSetUpLamp)
        set_up::Lamp(host);
    if (setUps & kSetUpStar)
        set_up::Star(host, localPosition);
    if (setUps & kSetUpTreasury)
        set_up::Treasury(host);
}

}  // namespace kinhall::fuzz
