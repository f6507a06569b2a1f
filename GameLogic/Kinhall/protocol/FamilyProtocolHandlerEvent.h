// The family protocol events: one operation per kind of server message, raised by the
// protocol-event publisher on every listener. A UI logic derives from
// TIFamilyProtocolHandlerEventHelper and overrides the events it cares for.
//
// Records passed by value are the listener's own copies. Pointers (`const void*`, or
// `const char*` for texts) are valid only during the call: a listener that needs the data
// later copies it.
#pragma once

#include <cstdint>

#include "protocol/FamilyRecords.h"
#include "protocol/EventPublisher.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/MemberEventRecords.h"

#pragma pack(push, 1)

// Nothing raises OnFamilyModified; the record only keeps its place in the interface.
struct FamilyModifiedRecord {
    uint8_t bytes[364];
};
static_assert(sizeof(FamilyModifiedRecord) == 364);

// The bulk record of reply 6; no module reads its content.
struct FamilyBulkRecord {
    uint8_t bytes[3469];
};
static_assert(sizeof(FamilyBulkRecord) == 3469);

#pragma pack(pop)

// Operations keep this order: it is the slot order of the interface.
class IFamilyProtocolHandlerEvent : public IEvent {
public:
    virtual void OnFamilyInfo(FamilyInfoRecord record) = 0;
    virtual void OnFamilyCreated() = 0;
    virtual void OnCreateFamilyFailed(int result) = 0;
    virtual void OnFamilyInfoUpdate(FamilyInfoUpdateRecord record) = 0;
    virtual void OnFamilyModified(FamilyModifiedRecord record) = 0;
    virtual void OnModifyFamilyFailed(int result) = 0;
    virtual void OnMemberPositionChanged(MemberPositionRecord record) = 0;
    virtual void OnFamilyBulkRecord(FamilyBulkRecord record) = 0;
    virtual void OnMemberJoined(FamilyMemberRecord record) = 0;
    virtual void OnMemberLeft(MemberLeftRecord record) = 0;
    virtual void OnMemberUpdated(FamilyMemberRecord record) = 0;
    virtual void OnMemberStateChanged(MemberStateRecord record) = 0;
    virtual void OnNoticeChanged(const char* notice) = 0;
    virtual void OnDeclarationChanged(const char* declaration) = 0;
    virtual void OnUpgradeStateChanged(int value) = 0;
    virtual void OnApplicantFlagChanged(int flag) = 0;
    virtual void OnMemberNotice(MemberNoticeRecord record) = 0;
    virtual void OnInfoValueChanged(int value) = 0;
    virtual void OnInvitationReceived(InvitationRecord record) = 0;
    virtual void OnInvitationAccepted(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnInvitationRefused(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnRemovedFromFamily() = 0;
    virtual void OnFamilyRecord(const void* record) = 0;
    virtual void OnMemberList(const void* record) = 0;
    virtual void OnFamilyQueryEmpty() = 0;
    virtual void OnFamilyListResult(const void* message) = 0;
    virtual void OnFamilyDetailResult(const void* message) = 0;
    virtual void OnApplicantAdded(const void* message) = 0;
    virtual void OnApplicantRemoved(const void* message) = 0;
    virtual void OnFamilyApplyAnswer(const void* message) = 0;
    virtual void OnApplyJoinFamilyResult(const void* message) = 0;
    virtual void OnApplyJoinFamilyWithTextResult(const void* message) = 0;
    virtual void OnApplyJoinFamilyFailed(int result) = 0;
    virtual void OnFamilyDineMessage(const void* message) = 0;
    virtual void OnFamilyDineFailed(const void* message) = 0;
    virtual void OnFamilyUpgradeMessage(const void* message) = 0;
    virtual void OnFamilyUpgradeFailed(const void* message) = 0;
    virtual void OnFamilyFinanceMessage(const void* message) = 0;
    virtual void OnFamilyFinanceFailed(const void* message) = 0;
    virtual void OnFamilyFriendValues(const void* message) = 0;
    virtual void OnFamilyFriendValuesFailed(const void* message) = 0;
    virtual void OnFamilyStarMessage(const void* message) = 0;
    virtual void OnFamilyStarFailed(const void* message) = 0;
    virtual void OnFamilyLampMessage(const void* message) = 0;
    virtual void OnFamilyLampFailed(const void* message) = 0;
    virtual void OnFamilyTalkRoomChanged(const void* message) = 0;
    virtual void OnFamilyLimitChanged(const void* message) = 0;

protected:
    ~IFamilyProtocolHandlerEvent() = default;
};

template <class Event, int kEnabled>
class TEventHelper : public Event {
public:
    int IsEnabled() override { return kEnabled; }

protected:
    ~TEventHelper() = default;
};

// Every family protocol event with an empty body.
class TIFamilyProtocolHandlerEventHelper : public TEventHelper<IFamilyProtocolHandlerEvent, 1> {
public:
    void OnFamilyInfo(FamilyInfoRecord) override {}
    void OnFamilyCreated() override {}
    void OnCreateFamilyFailed(int) override {}
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord) override {}
    void OnFamilyModified(FamilyModifiedRecord) override {}
    void OnModifyFamilyFailed(int) override {}
    void OnMemberPositionChanged(MemberPositionRecord) override {}
    void OnFamilyBulkRecord(FamilyBulkRecord) override {}
    void OnMemberJoined(FamilyMemberRecord) override {}
    void OnMemberLeft(MemberLeftRecord) override {}
    void OnMemberUpdated(FamilyMemberRecord) override {}
    void OnMemberStateChanged(MemberStateRecord) override {}
    void OnNoticeChanged(const char*) override {}
    void OnDeclarationChanged(const char*) override {}
    void OnUpgradeStateChanged(int) override {}
    void OnApplicantFlagChanged(int) override {}
    void OnMemberNotice(MemberNoticeRecord) override {}
    void OnInfoValueChanged(int) override {}
    void OnInvitationReceived(InvitationRecord) override {}
    void OnInvitationAccepted(uint32_t, uint32_t) override {}
    void OnInvitationRefused(uint32_t, uint32_t) override {}
    void OnRemovedFromFamily() override {}
    void OnFamilyRecord(const void*) override {}
    void OnMemberList(const void*) override {}
    void OnFamilyQueryEmpty() override {}
    void OnFamilyListResult(const void*) override {}
    void OnFamilyDetailResult(const void*) override {}
    void OnApplicantAdded(const void*) override {}
    void OnApplicantRemoved(const void*) override {}
    void OnFamilyApplyAnswer(const void*) override {}
    void OnApplyJoinFamilyResult(const void*) override {}
    void OnApplyJoinFamilyWithTextResult(const void*) override {}
    void OnApplyJoinFamilyFailed(int) override {}
    void OnFamilyDineMessage(const void*) override {}
    void OnFamilyDineFailed(const void*) override {}
    void OnFamilyUpgradeMessage(const void*) override {}
    void OnFamilyUpgradeFailed(const void*) override {}
    void OnFamilyFinanceMessage(const void*) override {}
    void OnFamilyFinanceFailed(const void*) override {}
    void OnFamilyFriendValues(const void*) override {}
    void OnFamilyFriendValuesFailed(const void*) override {}
    void OnFamilyStarMessage(const void*) override {}
    void OnFamilyStarFailed(const void*) override {}
    void OnFamilyLampMessage(const void*) override {}
    void OnFamilyLampFailed(const void*) override {}
    void OnFamilyTalkRoomChanged(const void*) override {}
    void OnFamilyLimitChanged(const void*) override {}

protected:
    ~TIFamilyProtocolHandlerEventHelper() = default;
};
