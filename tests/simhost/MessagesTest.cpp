// The message builders of kinhall.messages (simhost/messages.lua) against the library's
// protocol headers: each builder makes a message of the size its header gives, starts it
// with its operation and type, and puts a field where the header puts it.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "ScenarioApi.h"
#include "SimHost.h"
#include "protocol/DineMessages.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FamilyReply.h"
#include "protocol/FinanceMessages.h"
#include "protocol/LampMessages.h"
#include "protocol/MemberEventRecords.h"
#include "protocol/SceneMessages.h"
#include "protocol/StarMessages.h"
#include "protocol/UpgradeMessages.h"
#include "support/LinkedFactories.h"

namespace simhost {
namespace {

// Where a message starts in its reply: most at the sub-operation byte, which they hold as
// their type; the records of operations 8, 10 and 11 after it; a joined or updated member
// one byte later still.
constexpr size_t kAtType = family_reply::kSubOperationOffset;
constexpr size_t kAtPayload = family_reply::kPayloadOffset;
constexpr size_t kAtChangedMember = kAtPayload + 1;

class Messages : public ::testing::Test {
protected:
    Messages() { InstallScenarioApi(host); }

    // The builder's message for `fields`, a Lua table constructor.
    std::string Build(const std::string& builder, const std::string& fields = "{}")
    {
        lua_State* state = host.Lua();
        const std::string chunk = "return require('kinhall.messages')." + builder + "(" + fields + ")";
        if (luaL_dostring(state, chunk.c_str()) != 0) {
            ADD_FAILURE() << lua_tostring(state, -1);
            lua_pop(state, 1);
            return "";
        }
        size_t length = 0;
        const char* bytes = lua_tolstring(state, -1, &length);
        std::string built(bytes, length);
        lua_pop(state, 1);
        return built;
    }

    std::set<std::string> Builders()
    {
        lua_State* state = host.Lua();
        std::set<std::string> names;
        EXPECT_EQ(luaL_dostring(state, "return require('kinhall.messages').catalog()"), 0);
        for (int index = 1; index <= static_cast<int>(lua_objlen(state, -1)); ++index) {
            lua_rawgeti(state, -1, index);
            lua_getfield(state, -1, "name");
            names.insert(lua_tostring(state, -1));
            lua_pop(state, 2);
        }
        lua_pop(state, 1);
        return names;
    }

    SimHost host {testing::kLinkedFactories};
};

constexpr int kNoType = -1;

template <class Type>
constexpr int TypeByte(Type type)
{
    return static_cast<int>(type);
}

constexpr uint8_t Operation(FamilyOp operation) { return static_cast<uint8_t>(operation); }

struct Framed {
    const char* builder;
    size_t size;
    uint8_t operation;
    int type;  // the sub-operation byte, or kNoType where the message has none
};

const Framed kFramed[] = {
    {"familyInfo", kAtType + sizeof(FamilyInfoRecord), Operation(FamilyOp::kFamilyInfo), kNoType},
    {"familyInfoUpdate", kAtType + sizeof(FamilyInfoUpdateRecord), Operation(FamilyOp::kFamilyInfoUpdate), kNoType},
    {"familyRecord", kAtPayload + sizeof(FamilyRecord), Operation(FamilyOp::kFamilyData),
     TypeByte(FamilyDataType::kWholeRecord)},
    {"memberList", kAtPayload + sizeof(FamilyMemberList), Operation(FamilyOp::kFamilyData),
     TypeByte(FamilyDataType::kMemberList)},
    {"memberPosition", kAtType + sizeof(MemberPositionRecord), Operation(FamilyOp::kMemberPosition), kNoType},
    {"memberJoined", kAtChangedMember + sizeof(FamilyMemberRecord), Operation(FamilyOp::kMemberChange),
     TypeByte(MemberChangeType::kJoined)},
    {"memberLeft", kAtType + sizeof(MemberLeftRecord), Operation(FamilyOp::kMemberChange),
     TypeByte(MemberChangeType::kLeft)},
    {"memberUpdated", kAtChangedMember + sizeof(FamilyMemberRecord), Operation(FamilyOp::kMemberChange),
     TypeByte(MemberChangeType::kUpdated)},
    {"memberState", kAtPayload + sizeof(MemberStateRecord), Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kMemberState)},
    {"notice", kAtPayload + sizeof FamilyRecord::notice, Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kNotice)},
    {"declaration", kAtPayload + sizeof FamilyRecord::declaration, Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kDeclaration)},
    {"upgradeState", kAtPayload + sizeof(uint32_t), Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kUpgradeState)},
    {"applicantFlag", kAtPayload + sizeof(uint8_t), Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kApplicantFlag)},
    {"memberNotice", kAtPayload + sizeof(MemberNoticeRecord), Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kMemberNotice)},
    {"infoValue", kAtPayload + sizeof(uint32_t), Operation(FamilyOp::kFamilyNews),
     TypeByte(FamilyNewsType::kInfoValue)},
    {"applicantAdded", kAtType + sizeof(ApplicantAddedMessage), Operation(FamilyOp::kApplication),
     TypeByte(ApplicationType::kApplicantAdded)},
    {"applicantRemoved", kAtType + sizeof(ApplicantRemovedMessage), Operation(FamilyOp::kApplication),
     TypeByte(ApplicationType::kApplicantRemoved)},
    {"invitation", kAtPayload + sizeof(InvitationRecord), Operation(FamilyOp::kInvitation),
     TypeByte(InvitationType::kReceived)},
    {"invitationAnswer", kAtType + sizeof(InvitationAnswerMessage), Operation(FamilyOp::kInvitation),
     TypeByte(InvitationType::kAnswered)},
    {"talkRoom", kAtType + sizeof(TalkRoomMessage), Operation(FamilyOp::kTalkRoom), TypeByte(TalkRoomType::kSetRoom)},
    {"memberLimit", kAtType + sizeof(MemberLimitMessage), Operation(FamilyOp::kFamilyLimits),
     TypeByte(FamilyLimitType::kMemberLimit)},
    {"officeSlots", kAtType + sizeof(OfficeSlotAnswer), Operation(FamilyOp::kFamilyLimits),
     TypeByte(FamilyLimitType::kOfficeSlots)},
    {"election", kAtPayload + sizeof(ElectionAnswer), Operation(FamilyOp::kElection), TypeByte(ElectionType::kVote)},
    {"territoryOpened", kAtType + 1, Operation(FamilyOp::kTerritoryOpen), TypeByte(TerritoryOpenType::kOpened)},
    {"removedFromFamily", sizeof(FamilyReply), Operation(FamilyOp::kRemovedFromFamily), kNoType},
    {"familyCreated", sizeof(FamilyReply), Operation(FamilyOp::kCreateFamily), kNoType},
    {"familyList", kAtType + sizeof(FamilyListMessage), Operation(FamilyOp::kFamilyList), kNoType},
    {"familyDetail", kAtType + sizeof(FamilyDetail), Operation(FamilyOp::kFamilyDetail), kNoType},
    {"applyResult", kAtType + sizeof(ApplyResultMessage), Operation(FamilyOp::kApplication),
     TypeByte(ApplicationType::kApply)},
    {"applyAnswer", kAtType + sizeof(ApplyAnswerMessage), Operation(FamilyOp::kApplication),
     TypeByte(ApplicationType::kAnswer)},
    {"dineTime", kAtType + sizeof(DineTimeMessage), Operation(FamilyOp::kDine), TypeByte(DineMessageType::kSetTime)},
    {"dineInfo", kAtType + sizeof(DineInfoMessage), Operation(FamilyOp::kDine), TypeByte(DineMessageType::kInfo)},
    {"dineState", kAtType + sizeof(DineStateMessage), Operation(FamilyOp::kDine), TypeByte(DineMessageType::kState)},
    {"guessRound", kAtType + sizeof(GuessRoundMessage), Operation(FamilyOp::kDine),
     TypeByte(DineMessageType::kGuessRound)},
    {"guessAnswer", kAtType + sizeof(GuessAnswerMessage), Operation(FamilyOp::kDine),
     TypeByte(DineMessageType::kGuessAnswer)},
    {"guessResult", kAtType + sizeof(GuessResultMessage), Operation(FamilyOp::kDine),
     TypeByte(DineMessageType::kGuessResult)},
    {"guessHurried", kAtType + 1, Operation(FamilyOp::kDine), TypeByte(DineMessageType::kGuessHurried)},
    {"wageSetting", kAtType + sizeof(WageSettingMessage), Operation(FamilyOp::kFinance),
     TypeByte(FinanceMessageType::kWageSetting)},
    {"wageInfo", kAtType + sizeof(WageInfoMessage), Operation(FamilyOp::kFinance),
     TypeByte(FinanceMessageType::kWageInfo)},
    {"claimableWage", kAtType + sizeof(ClaimableWageMessage), Operation(FamilyOp::kFinance),
     TypeByte(FinanceMessageType::kClaimableWage)},
    {"jadeExchange", kAtType + sizeof(JadeExchangeMessage), Operation(FamilyOp::kFinance),
     TypeByte(FinanceMessageType::kJadeExchange)},
    {"upgradeBlock", kAtType + sizeof(UpgradeBlockMessage), Operation(FamilyOp::kUpgrade),
     TypeByte(UpgradeMessageType::kUpgradeData)},
    {"levelsChanged", kAtType + sizeof(LevelsChangedMessage), Operation(FamilyOp::kUpgrade),
     TypeByte(UpgradeMessageType::kLevelsChanged)},
    {"familyLevelDown", kAtType + 1, Operation(FamilyOp::kUpgrade), TypeByte(UpgradeMessageType::kFamilyLevelDown)},
    {"hallFinished", kAtType + 1, Operation(FamilyOp::kUpgrade), TypeByte(UpgradeMessageType::kHallFinished)},
    {"upgradeCancelled", kAtType + sizeof(UpgradeCancelledMessage), Operation(FamilyOp::kUpgrade),
     TypeByte(UpgradeMessageType::kCancel)},
    {"materialSum", kAtType + sizeof(MaterialSumMessage), Operation(FamilyOp::kUpgrade),
     TypeByte(UpgradeMessageType::kMaterialSum)},
    {"friendValues", kAtType + sizeof(FriendValuesMessage), Operation(FamilyOp::kFriendValues),
     TypeByte(FriendValuesType::kValues)},
    {"flowerGiven", kAtType + 1, Operation(FamilyOp::kFamilyStar), TypeByte(FamilyStarType::kGiveFlower)},
    {"starPortrait", kAtType + sizeof(StarPortraitMessage), Operation(FamilyOp::kFamilyStar),
     TypeByte(FamilyStarType::kPortraitDrawn)},
    {"starSpeech", kAtType + sizeof(StarSpeechMessage), Operation(FamilyOp::kFamilyStar),
     TypeByte(FamilyStarType::kSpeechSet)},
    {"newStar", kAtType + sizeof(NewStarMessage), Operation(FamilyOp::kFamilyStar), TypeByte(FamilyStarType::kNewStar)},
    {"lampTitles", kAtType + sizeof(LampTitlesMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kTitles)},
    {"lampTitle", kAtType + sizeof(LampTitleMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kTitle)},
    {"lampNotice", kAtType + sizeof(LampNoticeMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kNotice)},
    {"enemyLog", kAtType + sizeof(EnemyLogMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kEnemyLog)},
    {"recentLogs", kAtType + sizeof(RecentLogsMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kRecentLogs)},
    {"ranking", kAtType + sizeof(RankingMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kRanking)},
    {"lampBonus", kAtType + sizeof(LampBonusMessage), Operation(FamilyOp::kFamilyLamp),
     TypeByte(FamilyLampType::kBonus)},
    {"lampBonusCollected", kAtType + 1, Operation(FamilyOp::kFamilyLamp), TypeByte(FamilyLampType::kBonusCollected)},
    {"territoryStartTime", kAtPayload + sizeof(ActivityStartTime), Operation(FamilyOp::kFamilyNews),
     TypeByte(TerritoryActivityType::kStartTime)},
    {"territoryEventState", kAtPayload + sizeof(ActivityEventState), Operation(FamilyOp::kFamilyNews),
     TypeByte(TerritoryActivityType::kEventState)},
    {"questionRound", kAtPayload + sizeof(TerritoryQuestion), Operation(FamilyOp::kFamilyNews),
     TypeByte(TerritoryActivityType::kQuestionRound)},
    {"territoryQuestion", kAtPayload + sizeof(TurnGivenMessage), Operation(FamilyOp::kTerritoryQuestion),
     TypeByte(TerritoryQuestionType::kTurnRequested)},
    {"territoryState", kAtType + sizeof(TerritoryStateMessage), Operation(FamilyOp::kTerritoryState),
     kNoType},
};

TEST_F(Messages, EachComesWholeAtItsHeadersSizeAfterASuccessfulFrameOfItsOperationAndType)
{
    for (const Framed& framed : kFramed) {
        const std::string message = Build(framed.builder);
        SCOPED_TRACE(framed.builder);
        ASSERT_EQ(message.size(), framed.size);
        EXPECT_EQ(message.substr(family_reply::kResultOffset, 2), std::string(2, '\0')) << "a success";
        EXPECT_EQ(static_cast<uint8_t>(message[family_reply::kOperationOffset]), framed.operation);
        if (framed.type != kNoType) {
            EXPECT_EQ(static_cast<uint8_t>(message[family_reply::kSubOperationOffset]), framed.type);
        }
    }
}

TEST_F(Messages, TheTableAboveHoldsEveryBuilderButTheFrameItself)
{
    std::set<std::string> framed {"reply"};
    for (const Framed& each : kFramed)
        framed.insert(each.builder);
    EXPECT_EQ(framed, Builders());
}

// `fields` sets one field of the builder's message to $V, a marker of `width` bytes, or to
// the text $T; the header puts the field at `offset` of the reply.
struct Placed {
    const char* builder;
    const char* fields;
    size_t offset;
    size_t width;
};

constexpr char kText[] = "Ab";

const Placed kPlaced[] = {
    {"reply", "{result = $V}", family_reply::kResultOffset, 2},
    {"familyInfo", "{familyId = $V}", kAtType + offsetof(FamilyInfoRecord, familyId), 8},
    {"familyInfo", "{territoryStartHour = $V}", kAtType + offsetof(FamilyInfoRecord, territoryStartHour), 1},
    {"familyInfo", "{dineTime = {minute = $V}}", kAtType + offsetof(FamilyInfoRecord, dineTime.minute), 1},
    {"familyInfo", "{itemLevels = {count = 0, entries = {{}, {level = $V}}}}",
     kAtType + offsetof(FamilyInfoRecord, itemLevels.entries[1].level), 1},
    {"familyInfo", "{myWarScore = $V}", kAtType + offsetof(FamilyInfoRecord, myWarScore), 4},
    {"familyInfo", "{star = {look = {lookId = $V}}}", kAtType + offsetof(FamilyInfoRecord, star.look.lookId), 4},
    {"familyInfo", "{star = {speech = $T}}", kAtType + offsetof(FamilyInfoRecord, star.speech), 2},
    {"familyInfoUpdate", "{familyId = $V}", kAtType + offsetof(FamilyInfoUpdateRecord, familyId), 8},
    {"familyInfoUpdate", "{daysUnmaintained = $V}", kAtType + offsetof(FamilyInfoUpdateRecord, daysUnmaintained), 1},
    {"familyRecord", "{intakeMode = $V}", kAtPayload + offsetof(FamilyRecord, intakeMode), 1},
    {"familyRecord", "{memberCount = 0, members = {{}, {territoryContribution = $V}}}",
     kAtPayload + offsetof(FamilyRecord, members[1].territoryContribution), 4},
    {"familyRecord", "{familyLevel = $V}", kAtPayload + offsetof(FamilyRecord, familyLevel), 4},
    {"familyRecord", "{applicantCount = 0, applicants = {{text = $T}}}",
     kAtPayload + offsetof(FamilyRecord, applicants[0].text), 2},
    {"familyRecord", "{materials = {{}, {third = $V}}}", kAtPayload + offsetof(FamilyRecord, materials[1].third), 4},
    {"familyRecord", "{logs = {count = 0, entries = {{param1 = $V}}}}",
     kAtPayload + offsetof(FamilyRecord, logs.entries[0].param1), 4},
    {"familyRecord", "{queueCount = 0, queue = {{}, {elapsedSeconds = $V}}}",
     kAtPayload + offsetof(FamilyRecord, queue[1].elapsedSeconds), 4},
    {"familyRecord", "{memberLimit = $V}", kAtPayload + offsetof(FamilyRecord, memberLimit), 2},
    {"familyRecord", "{officePairCount = 0, officePairs = {{slots = $V}}}",
     kAtPayload + offsetof(FamilyRecord, officePairs[0].slots), 1},
    {"familyRecord", "{territoryFlag = $V}", kAtPayload + offsetof(FamilyRecord, territoryFlag), 1},
    {"memberList", "{memberCount = $V}", kAtPayload + offsetof(FamilyMemberList, memberCount), 2},
    {"memberPosition", "{position = $V}", kAtType + offsetof(MemberPositionRecord, position), 1},
    {"memberJoined", "{name = $T}", kAtChangedMember + offsetof(FamilyMemberRecord, name), 2},
    {"memberLeft", "{member = {lastOnline = $V}}", kAtType + offsetof(MemberLeftRecord, member.lastOnline), 4},
    {"memberUpdated", "{column13 = $V}", kAtChangedMember + offsetof(FamilyMemberRecord, column13), 2},
    {"memberState", "{state = $V}", kAtPayload + offsetof(MemberStateRecord, state), 1},
    {"memberNotice", "{nameB = $T}", kAtPayload + offsetof(MemberNoticeRecord, nameB), 2},
    {"applicantAdded", "{applicant = {level = $V}}", kAtType + offsetof(ApplicantAddedMessage, applicant.level), 2},
    {"applicantRemoved", "{applicantId = $V}", kAtType + offsetof(ApplicantRemovedMessage, applicantId), 8},
    {"invitation", "{echoedWords = {0, $V}}", kAtPayload + offsetof(InvitationRecord, echoedWords[1]), 4},
    {"invitation", "{name = $T}", kAtPayload + offsetof(InvitationRecord, name), 2},
    {"invitationAnswer", "{answer = $V}", kAtType + offsetof(InvitationAnswerMessage, answer), 1},
    {"talkRoom", "{roomId = $V}", kAtType + offsetof(TalkRoomMessage, roomId), 4},
    {"memberLimit", "{limit = $V}", kAtType + offsetof(MemberLimitMessage, limit), 2},
    {"officeSlots", "{position = $V}", kAtType + offsetof(OfficeSlotAnswer, position), 1},
    {"election", "{candidateName = $T}", kAtPayload + offsetof(ElectionAnswer, candidateName), 2},
    {"election", "{value3 = $V}", kAtPayload + offsetof(ElectionAnswer, value3), 1},
    {"familyList", "{rowCount = 0, rows = {{}, {minute = $V}}}",
     kAtType + offsetof(FamilyListMessage, rows[1].minute), 1},
    {"familyList", "{appliedCount = 0, applied = {{}, {familyId = $V}}}",
     kAtType + offsetof(FamilyListMessage, applied[1].familyId), 8},
    {"familyDetail", "{detail = $T}", kAtType + offsetof(FamilyDetail, detail), 2},
    {"applyAnswer", "{answer = $V}", kAtType + offsetof(ApplyAnswerMessage, answer), 1},
    {"dineTime", "{time = {hour = $V}}", kAtType + offsetof(DineTimeMessage, time.hour), 1},
    {"dineInfo", "{info = {kitchenValues = {{}, {}, {}, {}, {}, {}, {value = $V}}}}",
     kAtType + offsetof(DineInfoMessage, info.kitchenValues[6].value), 4},
    {"dineInfo", "{info = {stuffCount = 0, stuff = {{count = $V}}}}",
     kAtType + offsetof(DineInfoMessage, info.stuff[0].count), 2},
    {"dineInfo", "{stuffAwardCount = $V}", kAtType + offsetof(DineInfoMessage, stuffAwardCount), 1},
    {"dineState", "{time = {minute = $V}}", kAtType + offsetof(DineStateMessage, time.minute), 1},
    {"guessRound", "{round = {other = {secondHits = $V}}}",
     kAtType + offsetof(GuessRoundMessage, round.other.secondHits), 1},
    {"guessRound", "{round = {otherPlayerId = $V}}", kAtType + offsetof(GuessRoundMessage, round.otherPlayerId), 8},
    {"guessResult", "{value = $V}", kAtType + offsetof(GuessResultMessage, value), 1},
    {"wageInfo", "{wage = {secondJadeAmount = $V}}", kAtType + offsetof(WageInfoMessage, wage.secondJadeAmount), 4},
    {"claimableWage", "{claimableWage = $V}", kAtType + offsetof(ClaimableWageMessage, claimableWage), 4},
    {"jadeExchange", "{firstJadeAmount = $V}", kAtType + offsetof(JadeExchangeMessage, firstJadeAmount), 4},
    {"upgradeBlock", "{block = {daysUnmaintained = $V}}",
     kAtType + offsetof(UpgradeBlockMessage, block.daysUnmaintained), 1},
    {"upgradeBlock", "{block = {itemLevels = {count = 0, entries = {{itemId = $V}}}}}",
     kAtType + offsetof(UpgradeBlockMessage, block.itemLevels.entries[0].itemId), 4},
    {"upgradeBlock", "{block = {queueCount = 0, queue = {{}, {targetLevel = $V}}}}",
     kAtType + offsetof(UpgradeBlockMessage, block.queue[1].targetLevel), 1},
    {"levelsChanged", "{count = 0, levels = {{}, {level = $V}}}",
     kAtType + offsetof(LevelsChangedMessage, levels[1].level), 1},
    {"upgradeCancelled", "{itemId = $V}", kAtType + offsetof(UpgradeCancelledMessage, itemId), 4},
    {"materialSum", "{materials = {stock = {{amount = $V}}}}",
     kAtType + offsetof(MaterialSumMessage, materials.stock[0].amount), 4},
    {"materialSum", "{materialPoints = $V}", kAtType + offsetof(MaterialSumMessage, materialPoints), 2},
    {"friendValues", "{count = 0, entries = {{}, {value = $V}}}",
     kAtType + offsetof(FriendValuesMessage, entries[1].value), 4},
    {"starPortrait", "{look = {lookValues = {0, 0, 0, 0, 0, 0, 0, 0, $V}}}",
     kAtType + offsetof(StarPortraitMessage, look.lookValues[8]), 1},
    {"starPortrait", "{look = {lookCount = 0, lookItemIds = {0, $V}}}",
     kAtType + offsetof(StarPortraitMessage, look.lookItemIds[1]), 4},
    {"starSpeech", "{speech = $T}", kAtType + offsetof(StarSpeechMessage, speech), 2},
    {"newStar", "{star = {votes = $V}}", kAtType + offsetof(NewStarMessage, star.votes), 4},
    {"lampTitles", "{count = 0, titles = {{}, {title = $T}}}", kAtType + offsetof(LampTitlesMessage, titles[1].title),
     2},
    {"lampTitle", "{title = {familyId = $V}}", kAtType + offsetof(LampTitleMessage, title.familyId), 8},
    {"lampNotice", "{notice = $V}", kAtType + offsetof(LampNoticeMessage, notice), 1},
    {"enemyLog", "{enemyLog = {count = 0, entries = {{mapId = $V}}}}",
     kAtType + offsetof(EnemyLogMessage, enemyLog.entries[0].mapId), 4},
    {"recentLogs", "{logs = {count = 0, entries = {{}, {wEvent = $V}}}}",
     kAtType + offsetof(RecentLogsMessage, logs.entries[1].wEvent), 2},
    {"ranking", "{ranking = {groupCount = 0, groups = {{}, {entryCount = 0, entries = {{value = $V}}}}}}",
     kAtType + offsetof(RankingMessage, ranking.groups[1].entries[0].value), 4},
    {"lampBonus", "{count = 0, entries = {{amountB = $V}}}", kAtType + offsetof(LampBonusMessage, entries[0].amountB),
     4},
    {"territoryStartTime", "{hour = $V}", kAtPayload + offsetof(ActivityStartTime, hour), 1},
    {"territoryEventState", "{operation = $V}", family_reply::kOperationOffset, 1},
    {"questionRound", "{kind = $V}", kAtPayload + offsetof(TerritoryQuestion, kind), 1},
    {"questionRound", "{texts = {'', $T}}",
     kAtPayload + offsetof(TerritoryQuestion, texts) + TerritoryQuestion::kTextSize, 2},
    {"territoryQuestion", "{turnPlayerId = $V}", kAtPayload + offsetof(TurnGivenMessage, playerId), 8},
    {"territoryState", "{state = $V}", kAtType + offsetof(TerritoryStateMessage, state), 2},
};

// The bytes of a marker of `width` bytes, little-endian: they all differ, so that a field
// written at a wrong offset or in the wrong order shows. A Lua number is exact to 2^53,
// so the eighth byte of an 8-byte marker is 0.
constexpr size_t kExactBytes = 7;

std::string MarkerBytes(size_t width)
{
    std::string bytes;
    for (size_t byte = 0; byte < width; ++byte)
        bytes += static_cast<char>(byte < kExactBytes ? 0x11 + byte : 0);
    return bytes;
}

uint64_t Marker(size_t width)
{
    const std::string bytes = MarkerBytes(width);
    uint64_t marker = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        marker = marker << 8 | static_cast<uint8_t>(*byte);
    return marker;
}

std::string WithValue(std::string fields, size_t width)
{
    if (const size_t at = fields.find("$V"); at != std::string::npos)
        return fields.replace(at, 2, std::to_string(Marker(width)));
    return fields.replace(fields.find("$T"), 2, std::string("'") + kText + "'");
}

TEST_F(Messages, PutEachFieldWhereTheHeaderPutsItAndChangeNoOtherByte)
{
    for (const Placed& placed : kPlaced) {
        const bool isText = std::string(placed.fields).find("$T") != std::string::npos;
        SCOPED_TRACE(std::string(placed.builder) + " " + placed.fields);
        const std::string plain = Build(placed.builder);
        std::string expected = plain;
        ASSERT_LE(placed.offset + placed.width, expected.size());
        expected.replace(placed.offset, placed.width, isText ? kText : MarkerBytes(placed.width));
        EXPECT_EQ(Build(placed.builder, WithValue(placed.fields, placed.width)), expected);
    }
}

}  // namespace
}  // namespace simhost
