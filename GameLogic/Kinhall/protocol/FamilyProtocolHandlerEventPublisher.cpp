#include "protocol/FamilyProtocolHandlerEventPublisher.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ByteStream.h"
#include "ModuleNames.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FamilyReply.h"

namespace {

using Event = IFamilyProtocolHandlerEvent;
using Listeners = CEventPublisherHelper<IFamilyProtocolHandlerEvent>;
using kinhall::ByteReader;


// Pointer messages and most records start at the sub-operation byte, which the listeners
// read first as the message type; the rest start after it.
constexpr size_t kMessageOffset = family_reply::kSubOperationOffset;
// Offsets count from the start of the message: the result fills bytes 0 and 1 and the operation
// byte 2, so kMessageOffset is 3 and kPayloadOffset is 4.
constexpr size_t kPayloadOffset = family_reply::kPayloadOffset;

// The joined or updated member follows the sub-operation and one byte.
constexpr size_t kChangedMemberOffset = 5;

// The notice and the declaration arrive in the width of the record's fields, terminator
// included.
constexpr size_t kFamilyTextField = sizeof FamilyRecord::notice;
// RaiseText has one buffer size for both texts, so a change to the width of one field alone has to
// stop the build.
static_assert(sizeof FamilyRecord::declaration == kFamilyTextField);

// The largest message struct padded on the stack; a larger one is padded on the heap.
constexpr size_t kPaddedOnStack = 4096;

// Turns one reply into at most one event on every listener. The reply's length bounds every
// read: the fields that choose the event must be there, the rest reads as zero when missing.
class ReplyRouter {
public:
    // Borrows both the listener list and the message bytes, so a router must not outlive the
    // handler call that built it.
    ReplyRouter(const Listeners& listeners, const void* message, size_t size)
        : m_listeners(listeners), m_message(static_cast<const uint8_t*>(message)), m_size(size)
    {
    }

    // The first three cases hand over the result code itself; the others hand over the message
    // from its sub-operation byte on, without the code. An operation not listed raises no event,
    // and the tip from OnFamilyMessage is then its sole effect.
    void RouteFailure(FamilyOp operation, int result)
    {
        switch (operation) {
        case FamilyOp::kCreateFamily: return m_listeners.Publish(&Event::OnCreateFamilyFailed, result);
        case FamilyOp::kFamilySettings: return m_listeners.Publish(&Event::OnModifyFamilyFailed, result);
        case FamilyOp::kApplication: return m_listeners.Publish(&Event::OnApplyJoinFamilyFailed, result);
        case FamilyOp::kDine: return RaiseMessage(kMessageOffset, &Event::OnFamilyDineFailed);
        case FamilyOp::kFinance: return RaiseMessage(kMessageOffset, &Event::OnFamilyFinanceFailed);
        case FamilyOp::kUpgrade: return RaiseMessage(kMessageOffset, &Event::OnFamilyUpgradeFailed);
        case FamilyOp::kFriendValues: return RaiseMessage(kMessageOffset, &Event::OnFamilyFriendValuesFailed);
        case FamilyOp::kFamilyStar: return RaiseMessage(kMessageOffset, &Event::OnFamilyStarFailed);
        case FamilyOp::kFamilyLamp: return RaiseMessage(kMessageOffset, &Event::OnFamilyLampFailed);
        default: return;
        }
    }

    // Operations whose meaning depends on the sub-operation byte go on to a Route method of their
    // own; the rest name their event here. An unlisted operation is dropped silently, so a new
    // FamilyOp needs a case before listeners hear of it.
    void RouteSuccess(FamilyOp operation)
    {
        switch (operation) {
        case FamilyOp::kCreateFamily: return m_listeners.Publish(&Event::OnFamilyCreated);
        case FamilyOp::kRemovedFromFamily: return m_listeners.Publish(&Event::OnRemovedFromFamily);
        case FamilyOp::kFamilyInfoUpdate: return RaiseRecord(kMessageOffset, &Event::OnFamilyInfoUpdate);
        case FamilyOp::kBulkRecord: return RaiseRecord(kMessageOffset, &Event::OnFamilyBulkRecord);
        case FamilyOp::kApplication: return RouteApplication();
        case FamilyOp::kInvitation: return RouteInvitation();
        case FamilyOp::kMemberPosition: return RaiseRecord(kMessageOffset, &Event::OnMemberPositionChanged);
        case FamilyOp::kFamilyData: return RouteFamilyQuery();
        case FamilyOp::kFamilyNews: return RouteFamilyNews();
        case FamilyOp::kMemberChange: return RouteMemberChange();
        case FamilyOp::kFamilyInfo: return RaiseRecord(kMessageOffset, &Event::OnFamilyInfo);
        case FamilyOp::kFamilyList: return RaiseMessage(kMessageOffset, &Event::OnFamilyListResult);
        case FamilyOp::kFamilyDetail: return RaiseMessage(kMessageOffset, &Event::OnFamilyDetailResult);
        case FamilyOp::kDine: return RaiseMessage(kMessageOffset, &Event::OnFamilyDineMessage);
        case FamilyOp::kFinance: return RaiseMessage(kMessageOffset, &Event::OnFamilyFinanceMessage);
        case FamilyOp::kUpgrade: return RaiseMessage(kMessageOffset, &Event::OnFamilyUpgradeMessage);
        case FamilyOp::kFriendValues: return RaiseMessage(kMessageOffset, &Event::OnFamilyFriendValues);
        case FamilyOp::kFamilyStar: return RaiseMessage(kMessageOffset, &Event::OnFamilyStarMessage);
        case FamilyOp::kFamilyLamp: return RaiseMessage(kMessageOffset, &Event::OnFamilyLampMessage);
        case FamilyOp::kTalkRoom: return RaiseMessage(kMessageOffset, &Event::OnFamilyTalkRoomChanged);
        case FamilyOp::kFamilyLimits: return RaiseMessage(kMessageOffset, &Event::OnFamilyLimitChanged);
        default: return;
        }
    }

private:
    // The type byte is also the first byte of the struct handed over, so these events start at
    // kMessageOffset and not behind the byte just read.
    void RouteApplication()
    {
        switch (TypeAt<ApplicationType>(family_reply::kSubOperationOffset)) {
        case ApplicationType::kApply: return RaiseMessage(kMessageOffset, &Event::OnApplyJoinFamilyResult);
        case ApplicationType::kApplyWithText:
            return RaiseMessage(kMessageOffset, &Event::OnApplyJoinFamilyWithTextResult);
        case ApplicationType::kApplicantAdded: return RaiseMessage(kMessageOffset, &Event::OnApplicantAdded);
        case ApplicationType::kApplicantRemoved: return RaiseMessage(kMessageOffset, &Event::OnApplicantRemoved);
        case ApplicationType::kAnswer: return RaiseMessage(kMessageOffset, &Event::OnFamilyApplyAnswer);
        default: return;
        }
    }

    void RouteInvitation()
    {
        // A received invitation is a record behind the type byte, while the answer message
        // includes that byte; hence the different start offsets of the two branches.
        switch (TypeAt<InvitationType>(family_reply::kSubOperationOffset)) {
        case InvitationType::kReceived: return RaiseRecord(kPayloadOffset, &Event::OnInvitationReceived);
        case InvitationType::kAnswered: return RouteInvitationAnswer();
        default: return;
        }
    }

    // A message cut before its answer byte reads it as 0 and raises nothing.
    void RouteInvitationAnswer()
    {
        InvitationAnswerMessage message;
        ByteReader(m_message, m_size).CopyOut(kMessageOffset, &message, sizeof message);
        const uint64_t id = message.invitationId.get();
        const uint32_t idLo = LowHalf(id);
        const uint32_t idHi = HighHalf(id);
        switch (message.answer) {
        case FamilyAnswer::kAccept: return m_listeners.Publish(&Event::OnInvitationAccepted, idLo, idHi);
        case FamilyAnswer::kRefuse: return m_listeners.Publish(&Event::OnInvitationRefused, idLo, idHi);
        default: return;
        }
    }

    void RouteFamilyQuery()
    {
        // Uses ChoiceByte and not TypeAt because here an unlisted value, 0 included, does raise an
        // event. A 3-byte message has no part byte and raises nothing; a 4-byte one with an
        // unlisted part raises OnFamilyQueryEmpty.
        const std::optional<uint8_t> part = ChoiceByte(family_reply::kSubOperationOffset);
        if (!part)
            return;
        switch (static_cast<FamilyDataType>(*part)) {
        case FamilyDataType::kWholeRecord: return RaiseMessage(kPayloadOffset, &Event::OnFamilyRecord);
        case FamilyDataType::kMemberList: return RaiseMessage(kPayloadOffset, &Event::OnMemberList);
        default: return m_listeners.Publish(&Event::OnFamilyQueryEmpty);
        }
    }

    void RouteFamilyNews()
    {
        // Once the type byte is present, the event is raised even if its value is missing: a
        // 4-byte kUpgradeState message publishes 0.
        switch (TypeAt<FamilyNewsType>(family_reply::kSubOperationOffset)) {
        case FamilyNewsType::kMemberState: return RaiseRecord(kPayloadOffset, &Event::OnMemberStateChanged);
        case FamilyNewsType::kNotice: return RaiseText(kPayloadOffset, &Event::OnNoticeChanged);
        case FamilyNewsType::kDeclaration: return RaiseText(kPayloadOffset, &Event::OnDeclarationChanged);
        case FamilyNewsType::kUpgradeState:
            // The four bytes are read as unsigned and then cast, so 0xFFFFFFFF reaches the
            // listeners as -1. The applicant flag below is a single byte and stays within 0 to
            // 255.
            return m_listeners.Publish(&Event::OnUpgradeStateChanged, static_cast<int>(PaddedU32(kPayloadOffset)));
        case FamilyNewsType::kApplicantFlag:
            return m_listeners.Publish(&Event::OnApplicantFlagChanged, static_cast<int>(PaddedU8(kPayloadOffset)));
        case FamilyNewsType::kMemberNotice: return RaiseRecord(kPayloadOffset, &Event::OnMemberNotice);
        case FamilyNewsType::kInfoValue:
            return m_listeners.Publish(&Event::OnInfoValueChanged, static_cast<int>(PaddedU32(kPayloadOffset)));
        default: return;
        }
    }

    void RouteMemberChange()
    {
        // For kJoined and kUpdated, byte 3 is the type, byte 4 is skipped and the member record
        // starts at byte 5. The record for kLeft starts at byte 3 and so contains the type byte
        // itself.
        switch (TypeAt<MemberChangeType>(family_reply::kSubOperationOffset)) {
        case MemberChangeType::kJoined: return RaiseRecord(kChangedMemberOffset, &Event::OnMemberJoined);
        case MemberChangeType::kLeft: return RaiseRecord(kMessageOffset, &Event::OnMemberLeft);
        case MemberChangeType::kUpdated: return RaiseRecord(kChangedMemberOffset, &Event::OnMemberUpdated);
        default: return;
        }
    }

    // A byte that decides which event is raised; none when the message does not hold it.
    std::optional<uint8_t> ChoiceByte(size_t offset) const
    {
        ByteReader reader(m_message, m_size);
        // The value means nothing until ok() has been asked, so the check follows the read and a
        // failed read becomes nullopt.
        const uint8_t value = reader.U8(offset);
        return reader.ok() ? std::optional<uint8_t>(value) : std::nullopt;
    }

    // The type byte of the routes that raise no event for 0: a missing byte reads as 0.
    template <class Type>
    Type TypeAt(size_t offset) const
    {
        return static_cast<Type>(ChoiceByte(offset).value_or(0));
    }

    uint32_t PaddedU32(size_t offset) const
    {
        kinhall::le::UInt32 value;
        ByteReader(m_message, m_size).CopyOut(offset, &value, sizeof value);
        return value.get();
    }

    uint8_t PaddedU8(size_t offset) const
    {
        // CopyOut writes this byte in either case, from the message or as zero, so it needs no
        // initial value.
        uint8_t value;
        ByteReader(m_message, m_size).CopyOut(offset, &value, sizeof value);
        return value;
    }

    // Record is deduced from the parameter of the event method, so the method's signature alone
    // decides how many bytes are copied. The event must take its record by value, and the record
    // must be a plain byte layout, since it is filled by a raw copy.
    template <class Record>
    void RaiseRecord(size_t offset, void (Event::*operation)(Record))
    {
        Record record;
        ByteReader(m_message, m_size).CopyOut(offset, &record, sizeof record);
        m_listeners.Publish(operation, record);
    }

    // In place when the message holds the whole struct, else from a zeroed copy of the
    // struct's size: the listeners may read every field. The server sends most messages
    // shorter than their struct (a block without the room for 255 level changes), so the
    // copy of a struct that fits the stack costs no allocation.
    template <class Message>
    void RaiseMessage(size_t offset, void (Event::*operation)(const Message*))
    {
        static_assert(alignof(Message) == 1, "a message is read where it lies, at any address");
        ByteReader reader(m_message, m_size);
        if (reader.Has(offset, sizeof(Message))) {
            m_listeners.Publish(operation, reinterpret_cast<const Message*>(m_message + offset));
            return;
        }
        if constexpr (sizeof(Message) <= kPaddedOnStack) {
            std::array<uint8_t, sizeof(Message)> padded;
            reader.CopyOut(offset, padded.data(), padded.size());
            m_listeners.Publish(operation, reinterpret_cast<const Message*>(padded.data()));
        } else {
            std::vector<uint8_t> padded(sizeof(Message));
            reader.CopyOut(offset, padded.data(), padded.size());
            m_listeners.Publish(operation, reinterpret_cast<const Message*>(padded.data()));
        }
    }

    void RaiseText(size_t offset, void (Event::*operation)(const char*))
    {
        char text[kFamilyTextField] = {};
        ByteReader(m_message, m_size).CopyOut(offset, text, sizeof text);
        TerminateField(text);
        m_listeners.Publish(operation, static_cast<const char*>(text));
    }

    const Listeners& m_listeners;
    const uint8_t* m_message;
    size_t m_size;
};

}  // namespace

// JoinFamilyPublishers registers the UI logics through this method. The helper keeps the list from
// which ReplyRouter publishes.
int CFamilyProtocolHandlerEventPublisher::AddListener(IFamilyProtocolHandlerEvent* listener, int tag)
{
    return m_listeners.AddListener(listener, tag);
}

void CFamilyProtocolHandlerEventPublisher::RemoveListener(IFamilyProtocolHandlerEvent* listener)
{
    m_listeners.RemoveListener(listener);
}

// Runs on the host's kAllModulesCreated event, since the lookup by name needs the other module to
// exist already. Without a manager m_tips stays null, and failures are then routed without a tip.
int CFamilyProtocolHandlerEventPublisher::OnModulesReady(SystemEvent*)
{
    IModuleManager* manager = KernelManager();
    // Plain: the service's type name spells it out anyway.
    if (manager != nullptr)
        m_tips = kinhall::FindService<IRemindSystem>(manager, module_names::kRemind);
    return 0;
}

int CFamilyProtocolHandlerEventPublisher::OnFamilyMessage(SystemEvent* event)
{
    if (event == nullptr || event->param2 == 0)
        return 0;
    const void* message = reinterpret_cast<const void*>(event->param2);
    const size_t size = event->param3 > 0 ? static_cast<size_t>(event->param3) : 0;

    const std::optional<ReplyHeader> reply = ReadReplyHeader(message, size);
    if (!reply)
        return 0;

    ReplyRouter router(m_listeners, message, size);
    if (!reply->Succeeded()) {
        ShowFailureTip(reply->result);
        router.RouteFailure(reply->operation, reply->result);
    } else {
        router.RouteSuccess(reply->operation);
    }
    return 0;
}

void CFamilyProtocolHandlerEventPublisher::ShowFailureTip(int result)
{
    // The result code doubles as the id of the host text, so it is passed on unchanged.
    if (m_tips != nullptr)
        m_tips->ShowTip(result, kTipReserved);
}
