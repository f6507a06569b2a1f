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
#include <utility>
#include <vector>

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

// The states the local player stands in on the territory: outside the named range, named
// but not shown, failing the check, and the one whose name shows.
inline constexpr int kStatePasses = 0;
inline constexpr int kStateFails = 1;
inline constexpr int kFuzzUnnamedState = 60;
inline constexpr int kFuzzRestingState = 12;
inline constexpr int kFuzzHiddenState = 7;
inline constexpr int kFuzzGuardingState = 30;
inline const std::vector<int> kTerritoryStates = {0, kFuzzUnnamedState, kFuzzRestingState, kFuzzHiddenState,
                                                  kFuzzGuardingState};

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
// The lamp window's widget that shows the family's own place in the ranking.
inline constexpr int kOwnPlaceWidget = 88;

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

// The local member (index 0) stands on the territory map, each other member on a map of its own.
inline int MemberMapId(int index) { return index == 0 ? kTerritoryMapId : 12 + index; }

inline void FillMember(FamilyMemberRecord& member, uint64_t id, int position, const char* name, int index)
{
    member.memberId.set(id);
    member.position = static_cast<int8_t>(position);
    member.online = index % 3 != 2 ? 1 : 0;
    member.titleMarkCount.set(kTitleMarks[index % std::size(kTitleMarks)]);
    member.mapId.set(MemberMapId(index));
    member.column7.set(100 * index);
    member.column8.set(7 * index);
    member.column14.set(index);
    Put(member.name, name);
    member.column15Time.set(kServerTime - 86400 * index);
    member.level.set(static_cast<int16_t>(30 + 5 * index));
    member.job = static_cast<int8_t>(index % 4);
    member.gender = static_cast<int8_t>(index % 2);
    member.warScore.set(50 * index);
    member.lastOnline.set(kServerTime - 3600 * index);
    member.territoryContribution.set(10 * index);
    member.column9.set(3 * index % 11);
    member.column10.set(static_cast<int16_t>(index % 4));
    member.column11.set(static_cast<int16_t>(7 * index % 13));
    member.column12.set(1000 - 9 * index);
    member.column13.set(static_cast<int16_t>(index % 2));
    member.column17.set(static_cast<int16_t>(index % 5));
    member.column18 = static_cast<uint8_t>(index % 3);
    member.column19 = static_cast<uint8_t>(index % 2);
}

// Out of time order, as the sorts find them.
inline void FillLogs(FamilyLogBlock& logs, const LogCode (&codes)[kMaxLogEntries])
{
    logs.count = kMaxLogEntries;
    for (int i = 0; i < kMaxLogEntries; ++i) {
        FamilyLogEntry& entry = logs.entries[i];
        entry.time.set(kServerTime - 600 * (7 * i % kMaxLogEntries));
        entry.wEvent.set(codes[i].code);
        Put(entry.name, kMemberNames[i]);
        entry.param1.set(codes[i].p1);
        entry.param2.set(codes[i].p2);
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
    record->memberCount.set(static_cast<uint16_t>(count));
    record->familyId.set(kFamilyId);
    Put(record->familyName, "Oakhall");
    Put(record->leaderName, leader);
    Put(record->notice, "Meet at the hall");
    Put(record->declaration, "Oak and ash");
    record->infoValue1.set(1200);
    record->infoValue5.set(300);
    record->familyLevel.set(kFamilyLevel);
    record->applySetting = 1;
    record->applicantCount = kApplicantCount;
    for (int i = 0; i < kApplicantCount; ++i) {
        FamilyApplicant& applicant = record->applicants[i];
        applicant.playerId.set(MemberId(50 + i));
        Put(applicant.name, i == 0 ? "Kit" : "Lu");
        applicant.level.set(static_cast<int16_t>(20 + i));
        applicant.job = static_cast<int8_t>(i);
        Put(applicant.text, "Let me in");
    }
    for (size_t i = 0; i < std::size(kMaterialItems); ++i) {
        record->materials[i].itemId.set(kMaterialItems[i]);
        record->materials[i].amount.set(40 * static_cast<int>(i + 1));
    }
    FillLogs(record->logs, kFamilyLogCodes);
    record->queueCount = 1;
    record->queue[0].itemId.set(kFuzzForge);
    record->queue[0].targetLevel = 2;
    record->queue[0].elapsedSeconds.set(60);
    record->talkRoomId.set(5);
    record->territoryState.set(10);
    record->memberLimit.set(50);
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
        levels.entries[i].itemId.set(buildings[i]);
        levels.entries[i].level = static_cast<uint8_t>(i + 1);
    }
}

inline constexpr int kStarSpecialLookItem = 502;
inline constexpr int kSpecialLookKind = 14;

// The star: the local player, with a statue of two look items and a speech.
inline void FillStar(FamilyStarRecord& star)
{
    star.identity.starMemberId.set(kLocalPlayerId);
    Put(star.identity.name, kLocalPlayerName);
    star.identity.votes.set(12);
    StoreField<uint16_t>(star.look.portrait, 2);
    star.look.lookId.set(7);
    star.look.lookCount = 2;
    star.look.lookItemIds[0].set(501);
    star.look.lookItemIds[1].set(kStarSpecialLookItem);
    star.look.lookValues[0] = 11;
    star.look.lookValues[1] = 12;
    Put(star.speech, "Shine on");
}

inline std::string FamilyInfoMessage(int localPosition, bool withStar)
{
    FamilyInfoRecord info {};
    info.hasFamily = 1;
    info.familyId.set(kFamilyId);
    Put(info.familyName, "Oakhall");
    info.myPosition = static_cast<int8_t>(localPosition);
    info.territoryStartHour = 20;
    info.territoryStartMinute = 30;
    info.dineTime = {0, 19, 45};
    FillItemLevels(info.itemLevels);
    info.familyLevel = kFamilyLevel;
    info.myMemberValue.set(250);
    info.myWarScore.set(12);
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
    page->rowCount.set(kListRows);
    for (int i = 0; i < kListRows; ++i) {
        FamilyListRow& row = page->rows[i];
        row.familyId.set(kOtherFamilyId + static_cast<uint64_t>(7 * i % kListRows));
        Put(row.familyName, kMemberNames[(5 * i + 3) % std::size(kMemberNames)]);
        Put(row.leaderName, kMemberNames[i]);
        row.joinMode = static_cast<uint8_t>(i % 4);
        row.valueA.set(static_cast<int16_t>(10 * (i % 7)));
        row.valueB.set(static_cast<int16_t>(3 * (i % 5)));
        row.smallValue1 = static_cast<uint8_t>(i % 3);
        row.smallValue2 = static_cast<uint8_t>(i % 6);
        row.weekday = static_cast<uint8_t>(i % 7);
        row.hour = static_cast<uint8_t>(i % 24);
        row.minute = static_cast<uint8_t>(15 * (i % 4));
    }
    page->appliedCount = 1;
    page->applied[0].familyId.set(kOtherFamilyId);
    host.Reply(Reply(FamilyOp::kFamilyList, Bytes(*page)));
    FamilyDetail detail {};
    detail.familyId.set(kOtherFamilyId);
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
        info.info.stuff[i].itemId.set(stuff[i]);
        info.info.stuff[i].count.set(static_cast<uint16_t>(3 + i));
    }
    info.info.menuCount = 2;
    for (int i = 0; i < kDineKitchenValues; ++i)
        info.info.kitchenValues[i].value.set(static_cast<uint32_t>(10 * i));
    info.stuffAwardCount = 1;
    host.Reply(Reply(FamilyOp::kDine, Bytes(info)));
    DineStateMessage state {DineMessageType::kState, 2, {0, 19, 45}};
    host.Reply(Reply(FamilyOp::kDine, Bytes(state)));
    GuessRoundMessage round {};
    round.type = DineMessageType::kGuessRound;
    round.round.roundKey = 9;
    round.round.mine.firstCount.set(4);
    round.round.mine.firstHits.set(3);
    round.round.otherPlayerId.set(MemberId(1));
    round.round.other.firstCount.set(2);
    host.Reply(Reply(FamilyOp::kDine, Bytes(round)));
}

// The local player in its territory states, the territory map entered (its scene records
// and highlight list are in every session), the activity's start time and state, the
// territory state and a question round asked.
inline void Territory(simhost::SimHost& host)
{
    host.SetServerTime(kServerTime);
    simhost::PlayerInfo player;
    player.id = kLocalPlayerId;
    player.name = kLocalPlayerName;
    host.SetPlayer(player, kTerritoryStates);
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
    question->turnPlayerId.set(kLocalPlayerId);
    Put(question->turnPlayerName, kLocalPlayerName);
    question->questionId.set(42);
    question->kind = 3;
    const char* const texts[] = {"Which tree?", "Oak", "Ash", "Yew"};
    for (size_t i = 0; i < std::size(texts); ++i)
        std::strncpy(question->texts[i], texts[i], TerritoryQuestion::kTextSize - 1);
    host.Reply(Reply(FamilyOp::kFamilyNews, static_cast<uint8_t>(TerritoryActivityType::kQuestionRound),
                     Bytes(*question)));
}

// The hall upgrading, the stock of every material and the agate, the buildings' levels
// (one past what the hall allows, the banquet's kitchen) and a technology upgrading; the friendship values of
// both kinds (one past every stage) and of a kind the window does not know.
inline void Upgrade(simhost::SimHost& host)
{
    UpgradeBlockMessage data {};
    data.type = UpgradeMessageType::kUpgradeData;
    FamilyUpgradeBlock& block = data.block;
    block.hallState = 3;
    block.hallElapsedSeconds.set(600);
    block.hallFigure.set(2);
    block.daysUnmaintained = 1;
    const int32_t stock[] = {fuzz_materials::kWood, fuzz_materials::kStone, fuzz_materials::kMortar,
                             fuzz_materials::kCrystal, fuzz_materials::kAgate};
    static_assert(std::size(stock) == kMaterialEntries);
    block.stockCount = static_cast<uint8_t>(std::size(stock));
    for (size_t i = 0; i < std::size(stock); ++i) {
        block.stock[i].itemId.set(stock[i]);
        block.stock[i].amount.set(25 * static_cast<int>(i + 1));
    }
    FillItemLevels(block.itemLevels);
    for (const auto& [item, level] : {std::pair {kFuzzShed, 1}, std::pair {kFuzzWell, kFuzzWellLevel},
                                      std::pair {kFuzzKitchen, kFuzzKitchenLevel}}) {
        ItemLevelEntry& entry = block.itemLevels.entries[block.itemLevels.count++];
        entry.itemId.set(item);
        entry.level = static_cast<uint8_t>(level);
    }
    block.queueCount = 1;
    block.queue[0].itemId.set(kFuzzLibrary);
    block.queue[0].targetLevel = 2;
    block.queue[0].elapsedSeconds.set(120);
    host.Reply(Reply(FamilyOp::kUpgrade, Bytes(data)));
    FriendValuesMessage friends {};
    friends.type = FriendValuesType::kValues;
    const std::pair<uint8_t, int32_t> values[] = {{3, 150}, {5, 2000}, {kUnknownFriendKind, 40}};
    friends.count = static_cast<uint8_t>(std::size(values));
    for (size_t i = 0; i < std::size(values); ++i) {
        friends.entries[i].kind = values[i].first;
        friends.entries[i].value.set(values[i].second);
    }
    host.Reply(Reply(FamilyOp::kFriendValues, Bytes(friends)));
}

inline void FillRankGroup(RankGroup& group, uint8_t kind, int entries)
{
    group.kind = kind;
    group.entryCount = static_cast<uint8_t>(entries);
    for (int i = 0; i < entries; ++i) {
        RankEntry& entry = group.entries[i];
        entry.familyId.set(i == 1 ? kFamilyId : kOtherFamilyId + static_cast<uint64_t>(i));
        Put(entry.familyName, i == 1 ? "Oakhall" : kMemberNames[i]);
        entry.value.set(3725 - 100 * i);
    }
}

// Titles over two actors, the ranking and the honour ranking of every kind, the enemy log,
// the recent logs and an unclaimed reward.
inline void Lamp(simhost::SimHost& host)
{
    const auto titles = std::make_unique<LampTitlesMessage>();
    titles->type = FamilyLampType::kTitles;
    titles->count = 2;
    titles->titles[0].actorId.set(31);
    titles->titles[0].familyId.set(kFamilyId);
    Put(titles->titles[0].title, "Lamp keeper");
    titles->titles[1].actorId.set(32);
    titles->titles[1].familyId.set(kOtherFamilyId);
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
    // Both kinds of entry, each with and without the attacker's family.
    constexpr int kEnemyEntries = 4;
    enemies->enemyLog.count = kEnemyEntries;
    for (int i = 0; i < kEnemyEntries; ++i) {
        EnemyLogEntry& entry = enemies->enemyLog.entries[i];
        Put(entry.attackerName, "Raider");
        Put(entry.attackerFamilyName, i < 2 ? "Ashen" : "");
        entry.time.set(kServerTime - 60 * i);
        entry.kind = static_cast<uint8_t>(i % 2);
        Put(entry.killedMemberName, kMemberNames[i]);
        entry.mapId.set(kTerritoryMapId);
    }
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*enemies)));
    const auto logs = std::make_unique<RecentLogsMessage>();
    logs->type = FamilyLampType::kRecentLogs;
    FillLogs(logs->logs, kLampLogCodes);
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(*logs)));
    LampBonusMessage bonus {};
    bonus.type = FamilyLampType::kBonus;
    bonus.result = 1;
    // Every title kind, a week's place among them, and the time the reward lasts.
    constexpr uint8_t kBonusKinds[] = {1, 2, 3, 4, 100};
    static_assert(std::size(kBonusKinds) == kMaxLampBonusEntries);
    bonus.count = static_cast<uint8_t>(std::size(kBonusKinds));
    for (size_t i = 0; i < std::size(kBonusKinds); ++i) {
        LampBonusEntry& entry = bonus.entries[i];
        entry.kind = kBonusKinds[i];
        entry.titleIndex.set(2);
        entry.amountA.set(100 * static_cast<int>(i));
        entry.amountB.set(7 * static_cast<int>(i));
        entry.seconds.set(3600);
    }
    host.Reply(Reply(FamilyOp::kFamilyLamp, Bytes(bonus)));
    host.SetWidget(kOwnPlaceWidget, 40, 60);
}

// The family info with the star, its statue's file on the territory map (the last look
// item a special one the statue carries apart), a new portrait and the speech set.
inline void Star(simhost::SimHost& host, int localPosition)
{
    host.Files().SetFile(kTerritoryStarPath, std::string("2 5 6"));
    host.ItemSystem().Template(kStarSpecialLookItem).kind = kSpecialLookKind;
    host.Reply(FamilyInfoMessage(localPosition, true));
    StarPortraitMessage portrait {};
    portrait.type = FamilyStarType::kPortraitDrawn;
    StoreField<uint16_t>(portrait.look.portrait, 3);
    portrait.look.lookId.set(7);
    portrait.look.lookCount = 1;
    portrait.look.lookItemIds[0].set(501);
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
    wage.wage.wageAmount.set(5000);
    wage.wage.firstJadeAmount.set(30);
    wage.wage.secondJadeAmount.set(12);
    host.Reply(Reply(FamilyOp::kFinance, Bytes(wage)));
    ClaimableWageMessage claimable {};
    claimable.type = FinanceMessageType::kClaimableWage;
    claimable.claimableWage.set(700);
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
