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

namespace application {
constexpr uint8_t kApplied = 1;
constexpr uint8_t kAppliedWithText = 2;
constexpr uint8_t kApplicantAdded = 4;
constexpr uint8_t kApplicantRemoved = 5;
constexpr uint8_t kAnswer = 6;
}  // namespace application

namespace invitation {
constexpr uint8_t kReceived = 2;
constexpr uint8_t kAnswered = 4;
constexpr size_t kAnswerOffset = 12;
constexpr uint8_t kAccepted = 1;
constexpr uint8_t kRefused = 2;
constexpr size_t kIdLoOffset = 4;
constexpr size_t kIdHiOffset = 8;
}  // namespace invitation

namespace query {
constexpr uint8_t kWholeRecord = 1;
constexpr uint8_t kMemberList = 2;
}  // namespace query

namespace news {
constexpr uint8_t kMemberState = 1;
constexpr uint8_t kNotice = 3;
constexpr uint8_t kDeclaration = 4;
constexpr uint8_t kUpgradeState = 5;
constexpr uint8_t kApplicantFlag = 6;
constexpr uint8_t kMemberNotice = 10;
constexpr uint8_t kInfoValue = 11;
}  // namespace news

namespace member_change {
constexpr uint8_t kJoined = 1;
constexpr uint8_t kLeft = 2;
constexpr uint8_t kUpdated = 3;
constexpr size_t kMemberOffset = 5;  // after the sub-operation and one byte
}  // namespace member_change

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
        switch (ChoiceByte(family_reply::kSubOperationOffset).value_or(0)) {
        case application::kApplied:
            return RaiseMessage(kMessageOffset, kApplyResultLayout, &Event::OnApplyJoinFamilyResult);
        case application::kAppliedWithText:
            return RaiseMessage(kMessageOffset, kApplyResultLayout, &Event::OnApplyJoinFamilyWithTextResult);
        case application::kApplicantAdded:
            return RaiseMessage(kMessageOffset, kApplicantAddedLayout, &Event::OnApplicantAdded);
        case application::kApplicantRemoved:
            return RaiseMessage(kMessageOffset, kApplicantRemovedLayout, &Event::OnApplicantRemoved);
        case application::kAnswer: return RaiseMessage(kMessageOffset, kApplyAnswerLayout, &Event::OnFamilyApplyAnswer);
        default: return;
        }
    }

    void RouteInvitation()
    {
        switch (ChoiceByte(family_reply::kSubOperationOffset).value_or(0)) {
        case invitation::kReceived: return RaiseRecord(kPayloadOffset, &Event::OnInvitationReceived);
        case invitation::kAnswered: return RouteInvitationAnswer();
        default: return;
        }
    }

    void RouteInvitationAnswer()
    {
        const uint32_t idLo = PaddedU32(invitation::kIdLoOffset);
        const uint32_t idHi = PaddedU32(invitation::kIdHiOffset);
        switch (ChoiceByte(invitation::kAnswerOffset).value_or(0)) {
        case invitation::kAccepted: return m_listeners.Publish(&Event::OnInvitationAccepted, idLo, idHi);
        case invitation::kRefused: return m_listeners.Publish(&Event::OnInvitationRefused, idLo, idHi);
        default: return;
        }
    }

    void RouteFamilyQuery()
    {
        const std::optional<uint8_t> part = ChoiceByte(family_reply::kSubOperationOffset);
        if (!part)
            return;
        switch (*part) {
        case query::kWholeRecord: return RaiseMessage(kPayloadOffset, sizeof(FamilyRecord), &Event::OnFamilyRecord);
        case query::kMemberList: return RaiseMessage(kPayloadOffset, kMemberListSize, &Event::OnMemberList);
        default: return m_listeners.Publish(&Event::OnFamilyQueryEmpty);
        }
    }

    void RouteFamilyNews()
    {
        switch (ChoiceByte(family_reply::kSubOperationOffset).value_or(0)) {
        case news::kMemberState: return RaiseRecord(kPayloadOffset, &Event::OnMemberStateChanged);
        case news::kNotice: return RaiseText(kPayloadOffset, &Event::OnNoticeChanged);
        case news::kDeclaration: return RaiseText(kPayloadOffset, &Event::OnDeclarationChanged);
        case news::kUpgradeState:
            return m_listeners.Publish(&Event::OnUpgradeStateChanged, static_cast<int>(PaddedU32(kPayloadOffset)));
        case news::kApplicantFlag:
            return m_listeners.Publish(&Event::OnApplicantFlagChanged, static_cast<int>(PaddedU8(kPayloadOffset)));
        case news::kMemberNotice: return RaiseRecord(kPayloadOffset, &Event::OnMemberNotice);
        case news::kInfoValue:
            return m_listeners.Publish(&Event::OnInfoValueChanged, static_cast<int>(PaddedU32(kPayloadOffset)));
        default: return;
        }
    }

    void RouteMemberChange()
    {
        switch (ChoiceByte(family_reply::kSubOperationOffset).value_or(0)) {
        case member_change::kJoined: return RaiseRecord(member_change::kMemberOffset, &Event::OnMemberJoined);
        case member_change::kLeft: return RaiseRecord(kMessageOffset, &Event::OnMemberLeft);
        case member_change::kUpdated: return RaiseRecord(member_change::kMemberOffset, &Event::OnMemberUpdated);
        default: return;
        }
    }

    // A byte that decides which event is raised; none when the message does not hold it.
    // Routes that take no event for 0 read a missing byte as 0.
    std::optional<uint8_t> ChoiceByte(size_t offset) const
    {
        ByteReader reader(m_message, m_size);
        const uint8_t value = reader.U8(offset);
        return reader.ok() ? std::optional<uint8_t>(value) : std::nullopt;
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
