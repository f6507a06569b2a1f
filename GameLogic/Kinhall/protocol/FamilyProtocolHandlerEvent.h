// The family protocol events: one operation per kind of server message, raised by the
// protocol-event publisher on every listener. A UI logic derives from
// TIFamilyProtocolHandlerEventHelper and overrides the events it cares for.
//
// Records passed by value are the listener's own copies. Pointers to messages (or texts)
// are valid only during the call: a listener that needs the data later copies it. A
// message pointer always covers its whole struct, whatever length the server sent.
#pragma once

#include <cstdint>

#include "protocol/DineMessages.h"
#include "protocol/EventPublisher.h"
#include "protocol/FamilyInfoRecords.h"
#include "protocol/FamilyMessages.h"
#include "protocol/FamilyRecords.h"
#include "protocol/FinanceMessages.h"
#include "protocol/LampMessages.h"
#include "protocol/MemberEventRecords.h"
#include "protocol/StarMessages.h"
#include "protocol/UpgradeMessages.h"

#pragma pack(push, 1)

// Nothing raises OnFamilyModified; the record only keeps its place in the interface.
struct FamilyModifiedRecord {
    // Opaque bytes, but the record is passed by value, so its size is still part of how the
    // operation is called.
    uint8_t bytes[364];
};
// Stops the build if the size changes, which would alter the argument of OnFamilyModified.
static_assert(sizeof(FamilyModifiedRecord) == 364);

// The bulk record of reply 6; no module reads its content.
struct FamilyBulkRecord {
    // Passed by value like the smaller records, so raising the event copies all 3469 bytes for
    // each listener called.
    uint8_t bytes[3469];
};
// The size is fixed by the message it stands for, so a field added here must take its bytes from
// the array.
static_assert(sizeof(FamilyBulkRecord) == 3469);

#pragma pack(pop)

// Operations keep this order: it is the slot order of the interface.
class IFamilyProtocolHandlerEvent : public IEvent {
public:
    // The record arrives by value: a listener may change or keep it without affecting the others.
    // A new operation in this interface also needs an empty body in
    // TIFamilyProtocolHandlerEventHelper, otherwise listeners that do not override it become
    // abstract and no longer compile.
    virtual void OnFamilyInfo(FamilyInfoRecord record) = 0;
    virtual void OnFamilyCreated() = 0;
    // Carries only a result number, with no record of the request that failed.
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
    // A listener that shows the text later must copy the characters; storing the pointer is not
    // enough.
    virtual void OnNoticeChanged(const char* notice) = 0;
    virtual void OnDeclarationChanged(const char* declaration) = 0;
    virtual void OnUpgradeStateChanged(int value) = 0;
    virtual void OnApplicantFlagChanged(int flag) = 0;
    virtual void OnMemberNotice(MemberNoticeRecord record) = 0;
    virtual void OnInfoValueChanged(int value) = 0;
    virtual void OnInvitationReceived(InvitationRecord record) = 0;
    // The id comes in two halves, low first. To join them, widen the high half before shifting:
    // (uint64_t(idHi) << 32) | idLo, so idLo 2 with idHi 1 gives 4294967298. Shifting the 32-bit
    // value by 32 directly is undefined.
    virtual void OnInvitationAccepted(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnInvitationRefused(uint32_t idLo, uint32_t idHi) = 0;
    virtual void OnRemovedFromFamily() = 0;
    // From here on the larger messages come by pointer, so nothing is copied per listener, but the
    // data must not be used after the call returns.
    virtual void OnFamilyRecord(const FamilyRecord* record) = 0;
    virtual void OnMemberList(const FamilyMemberList* list) = 0;
    virtual void OnFamilyQueryEmpty() = 0;
    virtual void OnFamilyListResult(const FamilyListMessage* message) = 0;
    virtual void OnFamilyDetailResult(const FamilyDetail* detail) = 0;
    virtual void OnApplicantAdded(const ApplicantAddedMessage* message) = 0;
    virtual void OnApplicantRemoved(const ApplicantRemovedMessage* message) = 0;
    virtual void OnFamilyApplyAnswer(const ApplyAnswerMessage* message) = 0;
    // Takes the same message type as the operation below; the two slots are what tells the plain
    // application from the one with text, so a listener interested in both overrides both.
    virtual void OnApplyJoinFamilyResult(const ApplyResultMessage* message) = 0;
    virtual void OnApplyJoinFamilyWithTextResult(const ApplyResultMessage* message) = 0;
    virtual void OnApplyJoinFamilyFailed(int result) = 0;
    // From here to the lamp messages the operations come in pairs with the same message type, one
    // slot for the message and one for the failure. Overriding only the first leaves failures to
    // the helper's empty body, where they pass unnoticed.
    virtual void OnFamilyDineMessage(const DineMessage* message) = 0;
    virtual void OnFamilyDineFailed(const DineMessage* message) = 0;
    virtual void OnFamilyUpgradeMessage(const FamilyUpgradeMessage* message) = 0;
    virtual void OnFamilyUpgradeFailed(const FamilyUpgradeMessage* message) = 0;
    virtual void OnFamilyFinanceMessage(const FinanceMessage* message) = 0;
    virtual void OnFamilyFinanceFailed(const FinanceMessage* message) = 0;
    virtual void OnFamilyFriendValues(const FriendValuesMessage* message) = 0;
    virtual void OnFamilyFriendValuesFailed(const FriendValuesMessage* message) = 0;
    virtual void OnFamilyStarMessage(const FamilyStarMessage* message) = 0;
    virtual void OnFamilyStarFailed(const FamilyStarMessage* message) = 0;
    virtual void OnFamilyLampMessage(const FamilyLampMessage* message) = 0;
    virtual void OnFamilyLampFailed(const FamilyLampMessage* message) = 0;
    // This operation and the next have no failure partner in the interface.
    virtual void OnFamilyTalkRoomChanged(const TalkRoomMessage* message) = 0;
    virtual void OnFamilyLimitChanged(const FamilyLimitMessage* message) = 0;

protected:
    // Protected, so outside code cannot delete a listener through a pointer to this interface;
    // whoever owns the concrete object ends its life.
    ~IFamilyProtocolHandlerEvent() = default;
};

// Supplies the IsEnabled answer for an event interface as a compile-time constant, leaving the
// interface's other operations abstract.
template <class Event, int kEnabled>
class TEventHelper : public Event {
public:
    // The same for all objects of one instantiation: 1 for the family helper below. It is not
    // final, so a listener that must switch itself on and off can override it again.
    int IsEnabled() override { return kEnabled; }

protected:
    ~TEventHelper() = default;
};

// Every family protocol event with an empty body.
class TIFamilyProtocolHandlerEventHelper : public TEventHelper<IFamilyProtocolHandlerEvent, 1> {
public:
    // An override in a listener has to repeat these parameter types exactly. Marking it override
    // makes the compiler reject a mismatch, which would otherwise declare a new function and leave
    // this empty body in the slot.
    void OnFamilyInfo(FamilyInfoRecord) override {}
    void OnFamilyCreated() override {}
    void OnCreateFamilyFailed(int) override {}
    void OnFamilyInfoUpdate(FamilyInfoUpdateRecord) override {}
    void OnFamilyModified(FamilyModifiedRecord) override {}
    void OnModifyFamilyFailed(int) override {}
    void OnMemberPositionChanged(MemberPositionRecord) override {}
    // The empty body does not avoid the cost of the argument: the caller still makes the copy
    // before the call.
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
    void OnFamilyRecord(const FamilyRecord*) override {}
    void OnMemberList(const FamilyMemberList*) override {}
    void OnFamilyQueryEmpty() override {}
    void OnFamilyListResult(const FamilyListMessage*) override {}
    void OnFamilyDetailResult(const FamilyDetail*) override {}
    void OnApplicantAdded(const ApplicantAddedMessage*) override {}
    void OnApplicantRemoved(const ApplicantRemovedMessage*) override {}
    void OnFamilyApplyAnswer(const ApplyAnswerMessage*) override {}
    void OnApplyJoinFamilyResult(const ApplyResultMessage*) override {}
    void OnApplyJoinFamilyWithTextResult(const ApplyResultMessage*) override {}
    void OnApplyJoinFamilyFailed(int) override {}
    void OnFamilyDineMessage(const DineMessage*) override {}
    void OnFamilyDineFailed(const DineMessage*) override {}
    void OnFamilyUpgradeMessage(const FamilyUpgradeMessage*) override {}
    void OnFamilyUpgradeFailed(const FamilyUpgradeMessage*) override {}
    void OnFamilyFinanceMessage(const FinanceMessage*) override {}
    void OnFamilyFinanceFailed(const FinanceMessage*) override {}
    void OnFamilyFriendValues(const FriendValuesMessage*) override {}
    void OnFamilyFriendValuesFailed(const FriendValuesMessage*) override {}
    void OnFamilyStarMessage(const FamilyStarMessage*) override {}
    void OnFamilyStarFailed(const FamilyStarMessage*) override {}
    void OnFamilyLampMessage(const FamilyLampMessage*) override {}
    void OnFamilyLampFailed(const FamilyLampMessage*) override {}
    void OnFamilyTalkRoomChanged(const TalkRoomMessage*) override {}
    void OnFamilyLimitChanged(const FamilyLimitMessage*) override {}

protected:
    // Protected again, so the helper serves only as a base class: a plain variable of this type
    // does not compile, although no family operation is left abstract.
    ~TIFamilyProtocolHandlerEventHelper() = default;
};
