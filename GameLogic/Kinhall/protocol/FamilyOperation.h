// The operation codes of the family protocol, shared by requests and replies: a request
// carries its code in 16 bits, a reply in one byte; and the sub-operations of each.
#pragma once

#include <cstdint>

enum class FamilyOp : uint8_t {
    kCreateFamily = 1,
    kRemovedFromFamily = 2,
    kFamilyInfoUpdate = 3,
    kLeaveFamily = 4,
    kFamilySettings = 5,
    kBulkRecord = 6,
    kApplication = 7,
    kInvitation = 8,
    kMemberPosition = 9,
    kFamilyData = 10,
    kFamilyNews = 11,
    kMemberChange = 12,
    kFamilyInfo = 14,
    kFamilyList = 16,
    kFamilyDetail = 17,
    kEnterTerritory = 18,
    kDine = 19,
    kFinance = 21,
    kUpgrade = 22,
    kTerritoryQuestion = 23,
    kFriendValues = 24,
    kFamilyStar = 25,
    kFamilyLamp = 26,
    kElection = 27,  // the guild-master election, which the main window asks and reads itself
    kExtraInfo = 28,
    kTalkRoom = 29,
    kTerritoryState = 30,  // no sub-operation: an int16 territory state at offset 3
    kFamilyLimits = 31,
    kRenameFamily = 32,
    kTerritoryOpen = 33,  // arrives only: no request has this code
};

// The sub-operation byte of each operation that has one, one enum per operation. A request
// and the replies of its operation share the numbers; a pointer message starts with this
// byte, which its listeners read as the message's type. The server may send values that
// are not named here: they pass through these types unchanged and match no case.

enum class FamilySettingsType : uint8_t {
    kNotice = 2,
    kDeclaration = 3,
    kSetting = 4,
    kSettingPair = 5,
};

enum class ApplicationType : uint8_t {
    kApply = 1,
    kApplyWithText = 2,
    kCancel = 3,
    kApplicantAdded = 4,
    kApplicantRemoved = 5,
    kAnswer = 6,
};

enum class InvitationType : uint8_t {
    kInvite = 1,
    kReceived = 2,
    kAnswer = 3,
    kAnswered = 4,
};

// The answer byte of an invitation or an application.
enum class FamilyAnswer : uint8_t {
    kAccept = 1,
    kRefuse = 2,
};

enum class FamilyDataType : uint8_t {
    kWholeRecord = 1,
    kMemberList = 2,
};

enum class FamilyNewsType : uint8_t {
    kMemberState = 1,
    kNotice = 3,
    kDeclaration = 4,
    kUpgradeState = 5,
    kApplicantFlag = 6,
    kMemberNotice = 10,
    kInfoValue = 11,
};

enum class MemberChangeType : uint8_t {
    kJoined = 1,
    kLeft = 2,
    kUpdated = 3,
};

enum class DineMessageType : uint8_t {
    kSetTime = 1,
    kInfo = 2,
    kChoice = 3,
    kDishes = 4,
    kState = 5,
    kGuessRound = 6,
    kGuessAnswer = 7,
    kGuessResult = 8,
    kGuessHurried = 9,
};

enum class FinanceMessageType : uint8_t {
    kWageSetting = 1,
    kWageInfo = 2,
    kClaimableWage = 3,
    kJadeExchange = 4,
};

enum class UpgradeMessageType : uint8_t {
    kStartItem = 1,
    kUpgradeData = 2,
    kStartHall = 3,
    kLevelsChanged = 4,
    kFamilyLevelDown = 5,
    kHallFinished = 6,
    kCancel = 7,
    kExchangeMaterial = 8,
    kMaterialSum = 9,
};

enum class TerritoryQuestionType : uint8_t {
    kTurnRequested = 1,
    kRequestToAnswer = 2,
    kTurnGiven = 3,
};

// The territory activity's messages, sent with the family news (11) and with the
// enter-territory operation (18) alike, so no single operation owns them.
enum class TerritoryActivityType : uint8_t {
    kStartTime = 7,
    kEventState = 8,
    kQuestionRound = 9,
};

enum class FriendValuesType : uint8_t {
    kValues = 1,
};

enum class FamilyStarType : uint8_t {
    kGiveFlower = 1,
    kDrawPortrait = 2,
    kPortraitDrawn = 3,
    kSetSpeech = 4,
    kSpeechSet = 5,
    kSpeechSetToo = 6,
    kNewStar = 7,
};

enum class FamilyLampType : uint8_t {
    kTitles = 1,
    kTitle = 2,
    kNotice = 3,
    kEnemyLog = 4,
    kRecentLogs = 5,
    kHonourRanking = 6,
    kRanking = 7,
    kBonus = 8,
    kBonusCollected = 9,
};

enum class ElectionType : uint8_t {
    kAskState = 1,
    kVote = 2,
    kVoteClosed = 3,
};

enum class ExtraInfoType : uint8_t {
    kRequest = 11,
};

enum class TalkRoomType : uint8_t {
    kSetRoom = 1,
    kRoomChanged = 2,
};

enum class FamilyLimitType : uint8_t {
    kMemberLimit = 1,
    kOfficeSlots = 2,
};

enum class TerritoryOpenType : uint8_t {
    kOpened = 1,
};

// The operation each type belongs to, so that a request code cannot pair an operation with
// another operation's sub-operation.
constexpr FamilyOp OperationOf(FamilySettingsType) { return FamilyOp::kFamilySettings; }
constexpr FamilyOp OperationOf(ApplicationType) { return FamilyOp::kApplication; }
constexpr FamilyOp OperationOf(InvitationType) { return FamilyOp::kInvitation; }
constexpr FamilyOp OperationOf(FamilyDataType) { return FamilyOp::kFamilyData; }
constexpr FamilyOp OperationOf(FamilyNewsType) { return FamilyOp::kFamilyNews; }
constexpr FamilyOp OperationOf(MemberChangeType) { return FamilyOp::kMemberChange; }
constexpr FamilyOp OperationOf(DineMessageType) { return FamilyOp::kDine; }
constexpr FamilyOp OperationOf(FinanceMessageType) { return FamilyOp::kFinance; }
constexpr FamilyOp OperationOf(UpgradeMessageType) { return FamilyOp::kUpgrade; }
constexpr FamilyOp OperationOf(TerritoryQuestionType) { return FamilyOp::kTerritoryQuestion; }
constexpr FamilyOp OperationOf(FriendValuesType) { return FamilyOp::kFriendValues; }
constexpr FamilyOp OperationOf(FamilyStarType) { return FamilyOp::kFamilyStar; }
constexpr FamilyOp OperationOf(FamilyLampType) { return FamilyOp::kFamilyLamp; }
constexpr FamilyOp OperationOf(ElectionType) { return FamilyOp::kElection; }
constexpr FamilyOp OperationOf(ExtraInfoType) { return FamilyOp::kExtraInfo; }
constexpr FamilyOp OperationOf(TalkRoomType) { return FamilyOp::kTalkRoom; }
constexpr FamilyOp OperationOf(FamilyLimitType) { return FamilyOp::kFamilyLimits; }
constexpr FamilyOp OperationOf(TerritoryOpenType) { return FamilyOp::kTerritoryOpen; }
