#include "protocol/FamilyProtocolHandlerEventPublisher.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ByteStream.h"
#include "ModuleNames.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FamilyOperation.h"
#include "protocol/FamilyReply.h"

namespace {

using Event = IFamilyProtocolHandlerEvent;
using Listeners = CEventPublisherHelper<IFamilyProtocolHandlerEvent>;
using kinhall::ByteReader;

constexpr int kTipReserved = 0;

// The joined or updated member follows the sub-operation and one byte.
constexpr size_t kChangedMemberOffset = 5;

// The invitation answer (8/4): the id the invitation came with, then the answer byte.
constexpr size_t kInvitationIdLoOffset = 4;
constexpr size_t kInvitationIdHiOffset = 8;
constexpr size_t kInvitationAnswerOffset = 12;

// Pointer messages and most records start at the sub-operation byte, which the listeners
// read first as the message type; the rest start after it.
constexpr size_t kMessageOffset = family_reply::kSubOperationOffset;
constexpr size_t kPayloadOffset = family_reply::kPayloadOffset;

// The notice and the declaration arrive in a 361-byte field: at most 360 bytes of text.
constexpr size_t kFamilyTextField = 361;

// How many bytes from the message offset the listeners of each pointer message read at
// most. A shorter message reaches them in a zeroed buffer of this size.
constexpr size_t kApplyResultLayout = 1;  // nothing past the type
constexpr size_t kApplicantAddedLayout = 1 + sizeof(FamilyApplicant);
constexpr size_t kApplicantRemovedLayout = 1 + 8;  // type, applicant id
constexpr size_t kApplyAnswerLayout = 82;  // answer byte at 81
constexpr size_t kFamilyListLayout = 41571;  // header, 500 rows of 83 bytes, 5 applied families
constexpr size_t kFamilyDetailLayout = 369;  // family id, 361-byte detail text
constexpr size_t kDineLayout = 384;  // type, banquet block, award count
constexpr size_t kFinanceLayout = 14;  // type, wage block
constexpr size_t kUpgradeLayout = 2 + 255 * 5;  // the longest level list a count byte can announce
constexpr size_t kFriendValuesLayout = 2 + 255 * 5;
constexpr size_t kStarLayout = 54;  // type, portrait and look
constexpr size_t kLampLayout = 1 + 4169;  // type, ranking block
constexpr size_t kTalkRoomLayout = 5;  // type, room id
constexpr size_t kMemberLimitLayout = 4;  // type, count, position

// Turns one reply into at most one event on every listener. The reply's length bounds every
// read: the fields that choose the event must be there, the rest reads as zero when missing.
class ReplyRouter {
public:
    ReplyRouter(const Listeners& listeners, const void* message, size_t size)
        : m_listeners(listeners), m_message(static_cast<const uint8_t*>(message)), m_size(size)
    {
    }

    void RouteFailure(FamilyOp operation, int result)
    {
        switch (operation) {
        case FamilyOp::kCreateFamily: return m_listeners.Publish(&Event::OnCreateFamilyFailed, result);
        case FamilyOp::kFamilySettings: return m_listeners.Publish(&Event::OnModifyFamilyFailed, result);
        case FamilyOp::kApplication: return m_listeners.Publish(&Event::OnApplyJoinFamilyFailed, result);
        case FamilyOp::kDine: return RaiseMessage(kMessageOffset, kDineLayout, &Event::OnFamilyDineFailed);
        case FamilyOp::kFinance: return RaiseMessage(kMessageOffset, kFinanceLayout, &Event::OnFamilyFinanceFailed);
        case FamilyOp::kUpgrade: return RaiseMessage(kMessageOffset, kUpgradeLayout, &Event::OnFamilyUpgradeFailed);
        case FamilyOp::kFriendValues:
            return RaiseMessage(kMessageOffset, kFriendValuesLayout, &Event::OnFamilyFriendValuesFailed);
        case FamilyOp::kFamilyStar: return RaiseMessage(kMessageOffset, kStarLayout, &Event::OnFamilyStarFailed);
        case FamilyOp::kFamilyLamp: return RaiseMessage(kMessageOffset, kLampLayout, &Event::OnFamilyLampFailed);
        default: return;
        }
    }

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
        case FamilyOp::kFamilyList: return RaiseMessage(kMessageOffset, kFamilyListLayout, &Event::OnFamilyListResult);
        case FamilyOp::kFamilyDetail:
            return RaiseMessage(kMessageOffset, kFamilyDetailLayout, &Event::OnFamilyDetailResult);
        case FamilyOp::kDine: return RaiseMessage(kMessageOffset, kDineLayout, &Event::OnFamilyDineMessage);
        case FamilyOp::kFinance: return RaiseMessage(kMessageOffset, kFinanceLayout, &Event::OnFamilyFinanceMessage);
        case FamilyOp::kUpgrade: return RaiseMessage(kMessageOffset, kUpgradeLayout, &Event::OnFamilyUpgradeMessage);
        case FamilyOp::kFriendValues:
            return RaiseMessage(kMessageOffset, kFriendValuesLayout, &Event::OnFamilyFriendValues);
        case FamilyOp::kFamilyStar: return RaiseMessage(kMessageOffset, kStarLayout, &Event::OnFamilyStarMessage);
        case FamilyOp::kFamilyLamp: return RaiseMessage(kMessageOffset, kLampLayout, &Event::OnFamilyLampMessage);
        case FamilyOp::kTalkRoom: return RaiseMessage(kMessageOffset, kTalkRoomLayout, &Event::OnFamilyTalkRoomChanged);
        case FamilyOp::kFamilyLimits:
            return RaiseMessage(kMessageOffset, kMemberLimitLayout, &Event::OnFamilyLimitChanged);
        default: return;
        }
    }

private:
    void RouteApplication()
    {
        switch (TypeAt<ApplicationType>(family_reply::kSubOperationOffset)) {
        case ApplicationType::kApply:
            return RaiseMessage(kMessageOffset, kApplyResultLayout, &Event::OnApplyJoinFamilyResult);
        case ApplicationType::kApplyWithText:
            return RaiseMessage(kMessageOffset, kApplyResultLayout, &Event::OnApplyJoinFamilyWithTextResult);
        case ApplicationType::kApplicantAdded:
            return RaiseMessage(kMessageOffset, kApplicantAddedLayout, &Event::OnApplicantAdded);
        case ApplicationType::kApplicantRemoved:
            return RaiseMessage(kMessageOffset, kApplicantRemovedLayout, &Event::OnApplicantRemoved);
        case ApplicationType::kAnswer: return RaiseMessage(kMessageOffset, kApplyAnswerLayout, &Event::OnFamilyApplyAnswer);
        default: return;
        }
    }

    void RouteInvitation()
    {
        switch (TypeAt<InvitationType>(family_reply::kSubOperationOffset)) {
        case InvitationType::kReceived: return RaiseRecord(kPayloadOffset, &Event::OnInvitationReceived);
        case InvitationType::kAnswered: return RouteInvitationAnswer();
        default: return;
        }
    }

    void RouteInvitationAnswer()
    {
        const uint32_t idLo = PaddedU32(kInvitationIdLoOffset);
        const uint32_t idHi = PaddedU32(kInvitationIdHiOffset);
        switch (TypeAt<FamilyAnswer>(kInvitationAnswerOffset)) {
        case FamilyAnswer::kAccept: return m_listeners.Publish(&Event::OnInvitationAccepted, idLo, idHi);
        case FamilyAnswer::kRefuse: return m_listeners.Publish(&Event::OnInvitationRefused, idLo, idHi);
        default: return;
        }
    }

    void RouteFamilyQuery()
    {
        const std::optional<uint8_t> part = ChoiceByte(family_reply::kSubOperationOffset);
        if (!part)
            return;
        switch (static_cast<FamilyDataType>(*part)) {
        case FamilyDataType::kWholeRecord: return RaiseMessage(kPayloadOffset, sizeof(FamilyRecord), &Event::OnFamilyRecord);
        case FamilyDataType::kMemberList: return RaiseMessage(kPayloadOffset, kMemberListSize, &Event::OnMemberList);
        default: return m_listeners.Publish(&Event::OnFamilyQueryEmpty);
        }
    }

    void RouteFamilyNews()
    {
        switch (TypeAt<FamilyNewsType>(family_reply::kSubOperationOffset)) {
        case FamilyNewsType::kMemberState: return RaiseRecord(kPayloadOffset, &Event::OnMemberStateChanged);
        case FamilyNewsType::kNotice: return RaiseText(kPayloadOffset, &Event::OnNoticeChanged);
        case FamilyNewsType::kDeclaration: return RaiseText(kPayloadOffset, &Event::OnDeclarationChanged);
        case FamilyNewsType::kUpgradeState:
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
        uint8_t bytes[sizeof(uint32_t)];
        ByteReader(m_message, m_size).CopyOut(offset, bytes, sizeof bytes);
        return kinhall::LoadField<uint32_t>(bytes);
    }

    uint8_t PaddedU8(size_t offset) const
    {
        uint8_t value;
        ByteReader(m_message, m_size).CopyOut(offset, &value, sizeof value);
        return value;
    }

    template <class Record>
    void RaiseRecord(size_t offset, void (Event::*operation)(Record))
    {
        Record record;
        ByteReader(m_message, m_size).CopyOut(offset, &record, sizeof record);
        m_listeners.Publish(operation, record);
    }

    void RaiseMessage(size_t offset, size_t layoutSize, void (Event::*operation)(const void*))
    {
        ByteReader reader(m_message, m_size);
        if (reader.Has(offset, layoutSize)) {
            m_listeners.Publish(operation, static_cast<const void*>(m_message + offset));
            return;
        }
        std::vector<uint8_t> padded(layoutSize);
        reader.CopyOut(offset, padded.data(), padded.size());
        m_listeners.Publish(operation, static_cast<const void*>(padded.data()));
    }

    void RaiseText(size_t offset, void (Event::*operation)(const char*))
    {
        char text[kFamilyTextField] = {};
        ByteReader(m_message, m_size).CopyOut(offset, text, sizeof text - 1);
        m_listeners.Publish(operation, static_cast<const char*>(text));
    }

    const Listeners& m_listeners;
    const uint8_t* m_message;
    size_t m_size;
};

}  // namespace

const EventMapEntry<CFamilyProtocolHandlerEventPublisher> CFamilyProtocolHandlerEventPublisher::kEventMap[] = {
    {2, 1, &CFamilyProtocolHandlerEventPublisher::OnModulesReady},
    {2700, 50, &CFamilyProtocolHandlerEventPublisher::OnFamilyMessage},
    {0, 0, nullptr},
};

int CFamilyProtocolHandlerEventPublisher::AddListener(IFamilyProtocolHandlerEvent* listener, int tag)
{
    return m_listeners.AddListener(listener, tag);
}

void CFamilyProtocolHandlerEventPublisher::RemoveListener(IFamilyProtocolHandlerEvent* listener)
{
    m_listeners.RemoveListener(listener);
}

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

    ByteReader framing(message, size);
    const int result = framing.I16(family_reply::kResultOffset);
    const auto operation = static_cast<FamilyOp>(framing.U8(family_reply::kOperationOffset));
    if (!framing.ok())
        return 0;

    ReplyRouter router(m_listeners, message, size);
    if (result != family_reply::kSuccess) {
        ShowFailureTip(result);
        router.RouteFailure(operation, result);
    } else {
        router.RouteSuccess(operation);
    }
    return 0;
}

void CFamilyProtocolHandlerEventPublisher::ShowFailureTip(int result)
{
    if (m_tips != nullptr)
        m_tips->ShowTip(result, kTipReserved);
}
