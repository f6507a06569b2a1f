#include "protocol/FamilyProtocolHandler.h"

#include "InRange.h"
#include "ModuleNames.h"
#include "Scramble.h"
#include "host/Network.h"
#include "frame/ServerTime.h"
#include "host/Time.h"

namespace {

using Op = FamilyOp;
using kinhall::InRange;

// The same 0 that Send returns for a failed send, so a caller cannot tell a refused argument from
// a record that did not go out.
constexpr int kRefused = 0;
// What both event handlers of this class return, whatever happened inside them.
constexpr int kNotHandled = 0;

// What the network and relay modules take besides the record; their meaning is theirs.
constexpr int kNetworkReserved = 0;
constexpr int kNetworkTimeout = 10000;
// The network module reports success as 0, the reverse of this class's own convention; Send does
// the conversion.
constexpr int kNetworkAccepted = 0;
constexpr int kRouteFlags = 1;
constexpr int kRouteUnused = -1;

// Each code is built from a single enumerator, so the enum type has to identify the operation and
// the value the sub-operation. Requests without a sub-operation pass an Op value to the writer
// directly instead.
constexpr FamilyRequestCode kInvitePlayer {InvitationType::kInvite};
constexpr FamilyRequestCode kAnswerInvitation {InvitationType::kAnswer};
constexpr FamilyRequestCode kSetNotice {FamilySettingsType::kNotice};
constexpr FamilyRequestCode kSetDeclaration {FamilySettingsType::kDeclaration};
constexpr FamilyRequestCode kSetFamilySetting {FamilySettingsType::kSetting};
constexpr FamilyRequestCode kSetFamilySettingPair {FamilySettingsType::kSettingPair};
constexpr FamilyRequestCode kApplyJoin {ApplicationType::kApply};
constexpr FamilyRequestCode kApplyJoinWithText {ApplicationType::kApplyWithText};
constexpr FamilyRequestCode kCancelApplication {ApplicationType::kCancel};
constexpr FamilyRequestCode kAnswerApplicant {ApplicationType::kAnswer};
constexpr FamilyRequestCode kSetDineTime {DineMessageType::kSetTime};
constexpr FamilyRequestCode kRequestDineInfo {DineMessageType::kInfo};
constexpr FamilyRequestCode kSendDineChoice {DineMessageType::kChoice};
constexpr FamilyRequestCode kSelectDineDishes {DineMessageType::kDishes};
constexpr FamilyRequestCode kAnswerGuess {DineMessageType::kGuessAnswer};
constexpr FamilyRequestCode kSetWageSetting {FinanceMessageType::kWageSetting};
constexpr FamilyRequestCode kRequestWageInfo {FinanceMessageType::kWageInfo};
constexpr FamilyRequestCode kRequestClaimableWage {FinanceMessageType::kClaimableWage};
constexpr FamilyRequestCode kExchangeJade {FinanceMessageType::kJadeExchange};
constexpr FamilyRequestCode kStartItemUpgrade {UpgradeMessageType::kStartItem};
constexpr FamilyRequestCode kRequestUpgradeData {UpgradeMessageType::kUpgradeData};
constexpr FamilyRequestCode kStartHallUpgrade {UpgradeMessageType::kStartHall};
constexpr FamilyRequestCode kCancelUpgrade {UpgradeMessageType::kCancel};
constexpr FamilyRequestCode kExchangeMaterial {UpgradeMessageType::kExchangeMaterial};
constexpr FamilyRequestCode kRequestMaterialSum {UpgradeMessageType::kMaterialSum};
constexpr FamilyRequestCode kRequestToAnswer {TerritoryQuestionType::kRequestToAnswer};
constexpr FamilyRequestCode kRequestFriendValues {FriendValuesType::kValues};
constexpr FamilyRequestCode kGiveFlower {FamilyStarType::kGiveFlower};
constexpr FamilyRequestCode kDrawStarPortrait {FamilyStarType::kDrawPortrait};
constexpr FamilyRequestCode kSetStarSpeech {FamilyStarType::kSetSpeech};
constexpr FamilyRequestCode kRequestExtraInfo {ExtraInfoType::kRequest};
constexpr FamilyRequestCode kSetTalkRoomId {TalkRoomType::kSetRoom};
constexpr FamilyRequestCode kAddMemberUpperLimit {FamilyLimitType::kMemberLimit};
constexpr FamilyRequestCode kAddOfficialSlot {FamilyLimitType::kOfficeSlots};

// The zero byte that several payloads carry in place of an argument.
constexpr uint8_t kNoArgument = 0;
// Sent where the other argumentless queries with a payload byte send kNoArgument, so
// RequestDineInfo cannot go through SendCodeWithZero.
constexpr uint8_t kDineInfoQuery = 1;

constexpr int kFirstFamilyKind = 1;
constexpr int kLastFamilyKind = 3;
// Also the low end of the accepted position range, which is why SetMemberPosition can serve
// KickMember as well.
constexpr int kKickPosition = 0;
constexpr int kLastPosition = 7;
// Office kinds 1 to 3 are the positions 3 to 5.
constexpr int kFirstOfficeKind = 1;
constexpr int kLastOfficeKind = 3;
constexpr int kFirstOfficePosition = 3;
// AddOfficialSlot asks for one slot per call; the amount travels as the second payload byte.
constexpr uint8_t kOneSlot = 1;
// The dish count travels in one byte.
constexpr int kMaxDishes = 255;

// Text fields, each with room for its terminator.
constexpr size_t kFamilyNameField = 32;
constexpr size_t kNoticeField = 361;
constexpr size_t kApplicationTextField = 41;
constexpr size_t kStarSpeechField = 48;

// The hand-in header; its values are the server's.
constexpr uint8_t kItemCommitLead = 100;
constexpr uint8_t kItemCommitChannel = 41;
constexpr uint8_t kDineStuffTarget = 36;
// Equal to kItemCommitChannel by value only: this one goes into the target field, the other into
// the channel field, so neither may stand in for the other.
constexpr uint8_t kMaterialTarget = 41;

constexpr uint8_t kQuestionAnswerLead = 3;

// An id is zero only when both halves are: low 0 with high 1 is a usable id, so testing one half
// alone would refuse valid ids.
bool IsZeroId(uint32_t idLow, uint32_t idHigh) { return idLow == 0 && idHigh == 0; }


// A list of `count` entries that a caller may pass: none, or a list that is there.
template <class Entry>
bool IsValidList(const Entry* entries, int count, int maxCount)
{
    // With maxCount 255, count 0 passes even with a null pointer, count 3 with a null pointer
    // fails, and -1 or 256 fails whatever the pointer is. Callers may therefore cast count to a
    // byte or a size afterwards, but must not touch entries when count is 0.
    return InRange(count, 0, maxCount) && (count == 0 || entries != nullptr);
}

}  // namespace

// Bound to kAllModulesCreated in kEventMap, since the modules looked up here must exist first. A
// lookup that finds nothing is not reported: the pointers are tested at the time of use, in Send
// and SendAlongRoute.
int CFamilyProtocolHandler::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    // Leaves the three pointers as they were, which is null on the first call.
    if (manager == nullptr)
        return kNotHandled;
    m_network = kinhall::FindService<INetwork>(manager, UNSCRAMBLED(module_names::kNetwork));
    m_sync = kinhall::FindService<ISync>(manager, module_names::kSync);
    m_relay = kinhall::FindService<IRelay>(manager, UNSCRAMBLED(module_names::kRelay));
    return kNotHandled;
}

// Asks for the whole family record as soon as the connection is up. The result of the request is
// dropped, so a send that fails here is not repeated by this handler.
int CFamilyProtocolHandler::OnConnected(SystemEvent*)
{
    RequestFamilyRecord();
    return kNotHandled;
}

int CFamilyProtocolHandler::Send(FamilyProtocol protocol, const void* record)
{
    if (m_network == nullptr)
        return 0;
    const kinhall::ServerTime time = kinhall::ReadServerTime(m_sync);
    const int result = m_network->SendProtocol(kNetworkReserved, static_cast<int>(protocol), record,
                                               static_cast<int>(kRequestRecordSize), kNetworkTimeout, time.seconds,
                                               time.extra);
    return result == kNetworkAccepted ? 1 : 0;
}

// For the requests that go through the relay rather than straight to the network module. The
// record still carries the family protocol number, and the route tells the relay which kind of
// request it is. Unlike in Send, the relay's answer is returned unconverted, so it must not be
// read as the 1 or 0 of the network path.
int CFamilyProtocolHandler::SendAlongRoute(FamilyProtocolRoute route, const FamilyRequest& request)
{
    if (m_relay == nullptr)
        return 0;
    return m_relay->SendRoute(static_cast<int>(route), static_cast<int>(FamilyProtocol::kFamily), &request,
                              static_cast<int>(sizeof(request)), kRouteFlags, kRouteUnused, kRouteUnused);
}

int CFamilyProtocolHandler::SendCode(FamilyRequestCode code)
{
    // The braces value-initialise the record, so the part that the writer does not reach goes out
    // as zeros and not as leftover stack bytes. The other builders here rely on the same thing.
    FamilyRequest request {};
    // The temporary writer is used for its constructor alone, which puts the code into the record;
    // there is no payload to add.
    FamilyRequestWriter(request, code);
    return Send(request);
}

// Not the same request as SendCode: the zero is written as a payload byte of its own.
int CFamilyProtocolHandler::SendCodeWithZero(FamilyRequestCode code) { return SendCodeWithU8(code, kNoArgument); }

int CFamilyProtocolHandler::SendCodeWithU8(FamilyRequestCode code, uint8_t value)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, code).U8(value);
    return Send(request);
}

int CFamilyProtocolHandler::SendCodeWithU32(FamilyRequestCode code, uint32_t value)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, code).U32(value);
    return Send(request);
}

// Shared by notice, declaration and star speech, which differ only in code and field size. The
// size includes the terminator: with a 48-byte field, 47 bytes of text pass and 48 are refused, so
// a text is never shortened silently.
int CFamilyProtocolHandler::SendText(FamilyRequestCode code, const char* text, size_t fieldSize)
{
    // The length comes back as an optional value and may be dereferenced only after the test
    // below.
    const auto length = LengthInField(text, fieldSize);
    if (!length)
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, code).Text(text, *length, fieldSize);
    return Send(request);
}

int CFamilyProtocolHandler::SendApplication(FamilyRequestCode code, uint32_t idLow, uint32_t idHigh)
{
    // Tested before the record is built, so applying and cancelling share one rule for the zero
    // id.
    if (IsZeroId(idLow, idHigh))
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, code).Id(idLow, idHigh);
    return Send(request);
}

// Accepting and refusing send the same four words, in the order a to d, and differ only in the
// final answer byte. The words are passed through without a test, since they come from the
// invitation being answered.
int CFamilyProtocolHandler::SendInvitationAnswer(uint32_t a, uint32_t b, uint32_t c, uint32_t d, FamilyAnswer answer)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kAnswerInvitation).U32(a).U32(b).U32(c).U32(d).U8(static_cast<uint8_t>(answer));
    return Send(request);
}

int CFamilyProtocolHandler::SendApplicantAnswer(uint32_t idLow, uint32_t idHigh, FamilyAnswer answer)
{
    if (IsZeroId(idLow, idHigh))
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, kAnswerApplicant).Id(idLow, idHigh).U8(static_cast<uint8_t>(answer));
    return Send(request);
}

// The count byte and the entries both come from `count`, so a count that the record cannot
// hold (or that would wrap the byte) is refused rather than cut.
int CFamilyProtocolHandler::SendItemCommit(uint8_t target, const CommitItem* items, int count, uint32_t context,
                                           uint32_t kind)
{
    if (!IsValidList(items, count, kMaxCommitItems))
        return kRefused;
    ItemCommitRequest request {};
    request.lead = kItemCommitLead;
    request.context.set(context);
    request.channel = kItemCommitChannel;
    request.target = target;
    request.kind.set(kind);
    request.count = static_cast<uint8_t>(count);
    if (count > 0)
        std::memcpy(request.items, items, static_cast<size_t>(count) * sizeof(CommitItem));
    return Send(FamilyProtocol::kItemCommit, &request);
}

int CFamilyProtocolHandler::CreateFamily(const char* name, int kind)
{
    // The range test makes the later cast to a byte lossless; without it, kind 257 would be sent
    // as 1.
    if (!InRange(kind, kFirstFamilyKind, kLastFamilyKind))
        return kRefused;
    const auto length = LengthInField(name, kFamilyNameField);
    if (!length)
        return kRefused;
    FamilyRequest request {};
    // The name takes its full field of 32 bytes however short it is, so the kind byte that follows
    // has a fixed place.
    FamilyRequestWriter(request, Op::kCreateFamily)
        .Text(name, *length, kFamilyNameField)
        .U8(static_cast<uint8_t>(kind));
    return Send(request);
}

int CFamilyProtocolHandler::InvitePlayer(uint32_t idLow, uint32_t idHigh)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kInvitePlayer).Id(idLow, idHigh);
    return Send(request);
}

int CFamilyProtocolHandler::AcceptInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return SendInvitationAnswer(a, b, c, d, FamilyAnswer::kAccept);
}

int CFamilyProtocolHandler::RefuseInvitation(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    return SendInvitationAnswer(a, b, c, d, FamilyAnswer::kRefuse);
}

int CFamilyProtocolHandler::RequestFamilyData(uint8_t part)
{
    // The cast accepts any byte, so the comparison below is what limits the request to the two
    // known parts.
    const auto type = static_cast<FamilyDataType>(part);
    if (type != FamilyDataType::kWholeRecord && type != FamilyDataType::kMemberList)
        return kRefused;
    // The data type converts implicitly to a FamilyRequestCode, as in RequestFamilyRecord and
    // RequestMemberList, which send these same two codes.
    return SendCode(type);
}

int CFamilyProtocolHandler::RequestFamilyRecord() { return SendCode(FamilyDataType::kWholeRecord); }

int CFamilyProtocolHandler::RequestMemberList() { return SendCode(FamilyDataType::kMemberList); }

int CFamilyProtocolHandler::RequestFamilyExtraInfo() { return SendCode(kRequestExtraInfo); }

// Position 0 removes the member, so a wider value must be refused, never cut to a byte.
int CFamilyProtocolHandler::SetMemberPosition(uint32_t idLow, uint32_t idHigh, int position)
{
    // Without this test, position 256 would become byte 0 and remove the member instead of being
    // rejected.
    if (!InRange(position, kKickPosition, kLastPosition))
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, Op::kMemberPosition).Id(idLow, idHigh).U8(static_cast<uint8_t>(position));
    // Position 0 and positions 1 to 7 share one record layout but take different relay routes, so
    // the route must be chosen from the same value that was written.
    const auto route =
        position == kKickPosition ? FamilyProtocolRoute::kKickMember : FamilyProtocolRoute::kSetMemberPosition;
    return SendAlongRoute(route, request);
}

int CFamilyProtocolHandler::LeaveFamily()
{
    FamilyRequest request {};
    // Operation only, no payload: the request names no family or member.
    FamilyRequestWriter(request, Op::kLeaveFamily);
    return SendAlongRoute(FamilyProtocolRoute::kLeaveFamily, request);
}

int CFamilyProtocolHandler::KickMember(uint32_t idLow, uint32_t idHigh)
{
    // Removal is a position change to 0, so the range test and the choice of route stay in one
    // place.
    return SetMemberPosition(idLow, idHigh, kKickPosition);
}

int CFamilyProtocolHandler::SetNotice(const char* text) { return SendText(kSetNotice, text, kNoticeField); }

int CFamilyProtocolHandler::SetDeclaration(const char* text) { return SendText(kSetDeclaration, text, kNoticeField); }

int CFamilyProtocolHandler::RequestFamilyList()
{
    FamilyRequest request {};
    FamilyRequestWriter(request, Op::kFamilyList);
    return Send(request);
}

int CFamilyProtocolHandler::RequestFamilyDetail(uint32_t idLow, uint32_t idHigh)
{
    if (IsZeroId(idLow, idHigh))
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, Op::kFamilyDetail).Id(idLow, idHigh);
    return Send(request);
}

int CFamilyProtocolHandler::ApplyJoinFamily(uint32_t idLow, uint32_t idHigh)
{
    return SendApplication(kApplyJoin, idLow, idHigh);
}

int CFamilyProtocolHandler::ApplyJoinFamilyWithText(uint32_t idLow, uint32_t idHigh, const char* text)
{
    // Text and id are both checked before anything is written. The id goes first in the record,
    // then the text in its fixed 41-byte field.
    const auto length = LengthInField(text, kApplicationTextField);
    if (!length || IsZeroId(idLow, idHigh))
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, kApplyJoinWithText).Id(idLow, idHigh).Text(text, *length, kApplicationTextField);
    return Send(request);
}

int CFamilyProtocolHandler::CancelFamilyApplication(uint32_t idLow, uint32_t idHigh)
{
    return SendApplication(kCancelApplication, idLow, idHigh);
}

int CFamilyProtocolHandler::AcceptApplicant(uint32_t idLow, uint32_t idHigh)
{
    return SendApplicantAnswer(idLow, idHigh, FamilyAnswer::kAccept);
}

int CFamilyProtocolHandler::RefuseApplicant(uint32_t idLow, uint32_t idHigh)
{
    return SendApplicantAnswer(idLow, idHigh, FamilyAnswer::kRefuse);
}

int CFamilyProtocolHandler::EnterTerritory(uint32_t idLow, uint32_t idHigh, uint32_t value)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, Op::kEnterTerritory).Id(idLow, idHigh).U32(value);
    return Send(request);
}

int CFamilyProtocolHandler::SetFamilySettingPair(uint8_t a, uint8_t b)
{
    FamilyRequest request {};
    // The payload is three bytes: a leading zero, then a, then b. Dropping the zero would shift
    // both values by one place.
    FamilyRequestWriter(request, kSetFamilySettingPair).U8(kNoArgument).U8(a).U8(b);
    return Send(request);
}

int CFamilyProtocolHandler::AnswerQuestion(uint32_t questionId, uint32_t answer)
{
    QuestionAnswerRequest request {};
    request.lead = kQuestionAnswerLead;
    request.questionId.set(questionId);
    request.answer.set(answer);
    return Send(FamilyProtocol::kQuestionAnswer, &request);
}

int CFamilyProtocolHandler::RequestToAnswer() { return SendCode(kRequestToAnswer); }

int CFamilyProtocolHandler::SetFamilySetting(uint8_t value) { return SendCodeWithU8(kSetFamilySetting, value); }

int CFamilyProtocolHandler::RequestDineInfo() { return SendCodeWithU8(kRequestDineInfo, kDineInfoQuery); }

int CFamilyProtocolHandler::SendDineChoice(uint32_t value) { return SendCodeWithU32(kSendDineChoice, value); }

int CFamilyProtocolHandler::SelectDineDishes(int count, const uint32_t* dishes)
{
    // Keeps the count within one byte: 256 would otherwise be announced as 0 while the loop still
    // wrote 256 dishes.
    if (!IsValidList(dishes, count, kMaxDishes))
        return kRefused;
    FamilyRequest request {};
    // The writer has a name here because it must keep its position across the loop. For two dishes
    // the payload is the byte 2, then dishes[0], then dishes[1].
    FamilyRequestWriter writer(request, kSelectDineDishes);
    writer.U8(static_cast<uint8_t>(count));
    for (int i = 0; i < count; ++i)
        writer.U32(dishes[i]);
    return Send(request);
}

int CFamilyProtocolHandler::AnswerGuess(uint8_t roundKey, uint8_t answer)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kAnswerGuess).U8(roundKey).U8(answer);
    return Send(request);
}

int CFamilyProtocolHandler::SetDineTime(FamilyDineTime time)
{
    FamilyRequest request {};
    // The struct is copied as raw bytes, so its memory layout is the layout sent; reordering or
    // widening its fields changes the request.
    FamilyRequestWriter(request, kSetDineTime).Bytes(&time, sizeof(time));
    return Send(request);
}

int CFamilyProtocolHandler::CommitDineStuff(const CommitItem* items, int count, uint32_t context, uint32_t kind)
{
    return SendItemCommit(kDineStuffTarget, items, count, context, kind);
}

int CFamilyProtocolHandler::CommitMaterial(const CommitItem* items, int count, uint32_t context, uint32_t kind)
{
    return SendItemCommit(kMaterialTarget, items, count, context, kind);
}

int CFamilyProtocolHandler::ExchangeMaterial(uint32_t a, uint32_t b, uint32_t c)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kExchangeMaterial).U32(a).U32(b).U32(c);
    return Send(request);
}

int CFamilyProtocolHandler::SetTalkRoomId(uint32_t room) { return SendCodeWithU32(kSetTalkRoomId, room); }

int CFamilyProtocolHandler::StartItemUpgrade(uint32_t item) { return SendCodeWithU32(kStartItemUpgrade, item); }

int CFamilyProtocolHandler::RequestUpgradeData() { return SendCodeWithZero(kRequestUpgradeData); }

int CFamilyProtocolHandler::StartHallUpgrade() { return SendCodeWithZero(kStartHallUpgrade); }

int CFamilyProtocolHandler::RequestFriendValues() { return SendCodeWithZero(kRequestFriendValues); }

int CFamilyProtocolHandler::CancelUpgrade(uint32_t item) { return SendCodeWithU32(kCancelUpgrade, item); }

int CFamilyProtocolHandler::RequestMaterialSum() { return SendCode(kRequestMaterialSum); }

int CFamilyProtocolHandler::RequestWageInfo() { return SendCodeWithZero(kRequestWageInfo); }

int CFamilyProtocolHandler::SetWageSetting(uint8_t value) { return SendCodeWithU8(kSetWageSetting, value); }

int CFamilyProtocolHandler::ExchangeJade(uint32_t amount) { return SendCodeWithU32(kExchangeJade, amount); }

int CFamilyProtocolHandler::RequestClaimableWage() { return SendCodeWithZero(kRequestClaimableWage); }

int CFamilyProtocolHandler::GiveFlower(uint32_t idLow, uint32_t idHigh)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kGiveFlower).Id(idLow, idHigh);
    return Send(request);
}

// The speech is copied byte for byte: a player's '%' stays a '%'.
int CFamilyProtocolHandler::SetStarSpeech(const char* text) { return SendText(kSetStarSpeech, text, kStarSpeechField); }

int CFamilyProtocolHandler::DrawStarPortrait() { return SendCode(kDrawStarPortrait); }

int CFamilyProtocolHandler::RequestFamilyLamp(uint8_t subOperation)
{
    // The caller's byte becomes the sub-operation as it is; there is no list of accepted values
    // here, as there is in RequestFamilyData.
    return SendCode(static_cast<FamilyLampType>(subOperation));
}

int CFamilyProtocolHandler::AddMemberUpperLimit(uint16_t count)
{
    FamilyRequest request {};
    FamilyRequestWriter(request, kAddMemberUpperLimit).U16(count);
    return Send(request);
}

int CFamilyProtocolHandler::ChangeFamilyName(const std::string& name)
{
    // Room is kept for the terminator: 31 bytes pass, 32 are refused. The length comes from the
    // string itself, so no search for a terminator is needed.
    if (name.size() >= kFamilyNameField)
        return kRefused;
    FamilyRequest request {};
    FamilyRequestWriter(request, Op::kRenameFamily).Text(name.data(), name.size(), kFamilyNameField);
    return SendAlongRoute(FamilyProtocolRoute::kRenameFamily, request);
}

int CFamilyProtocolHandler::AddOfficialSlot(int kind)
{
    if (!InRange(kind, kFirstOfficeKind, kLastOfficeKind))
        return kRefused;
    // Kind 1 gives 3 + (1 - 1) = 3, kind 2 gives 4 and kind 3 gives 5. The range test above keeps
    // other positions from being reached.
    const auto position = static_cast<uint8_t>(kFirstOfficePosition + (kind - kFirstOfficeKind));
    FamilyRequest request {};
    FamilyRequestWriter(request, kAddOfficialSlot).U8(position).U8(kOneSlot);
    return Send(request);
}
