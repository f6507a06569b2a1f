// The messages that the protocol-event publisher hands to the main and list windows by
// pointer, one struct per kind of message. Each starts at the reply's sub-operation byte,
// which most of them hold as their type. A message the server sent shorter than its
// struct reaches the listeners zero-filled to the struct's size, so a listener may read
// every field. Packed, little-endian; multi-byte fields are typed (kinhall::le,
// LittleEndian.h). The family record and the member list (10/1, 10/2) are in
// FamilyRecords.h; the messages of the other windows in Dine-, Finance-, Upgrade-, Lamp-
// and StarMessages.h.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyOperation.h"
#include "protocol/FamilyRecords.h"

#pragma pack(push, 1)

// The server took an application (7/1, 7/2); nothing follows the type.
struct ApplyResultMessage {
    ApplicationType type;
};
static_assert(sizeof(ApplyResultMessage) == 1);

// Someone applied to the player's family (7/4).
struct ApplicantAddedMessage {
    ApplicationType type;
    FamilyApplicant applicant;
};
static_assert(sizeof(ApplicantAddedMessage) == 243);
static_assert(offsetof(ApplicantAddedMessage, applicant) == 1);

// An application to the player's family is gone (7/5).
struct ApplicantRemovedMessage {
    ApplicationType type;
    kinhall::le::UInt64 applicantId;
};
static_assert(sizeof(ApplicantRemovedMessage) == 9);
static_assert(offsetof(ApplicantRemovedMessage, applicantId) == 1);

// A family answered the player's application (7/6).
struct ApplyAnswerMessage {
    ApplicationType type;
    kinhall::le::UInt64 familyId;
    uint8_t reserved9[72];
    FamilyAnswer answer;
};
static_assert(sizeof(ApplyAnswerMessage) == 82);
static_assert(offsetof(ApplyAnswerMessage, familyId) == 1);
static_assert(offsetof(ApplyAnswerMessage, answer) == 81);

// An invited player answered (8/4). The decoder reads it and raises the id's halves.
struct InvitationAnswerMessage {
    InvitationType type;
    kinhall::le::UInt64 invitationId;
    FamilyAnswer answer;
};
static_assert(sizeof(InvitationAnswerMessage) == 10);
static_assert(offsetof(InvitationAnswerMessage, invitationId) == 1);
static_assert(offsetof(InvitationAnswerMessage, answer) == 9);

inline constexpr int kMaxFamilyListRows = 500;
inline constexpr int kMaxAppliedFamilies = 5;

// One family of the family list.
struct FamilyListRow {
    kinhall::le::UInt64 familyId;
    char familyName[32];
    char leaderName[32];
    uint8_t joinMode;  // 1 and 3: apply directly; 2: apply with a text
    kinhall::le::Int16 valueA;
    kinhall::le::Int16 valueB;
    uint8_t reserved77;
    uint8_t smallValue1;
    uint8_t smallValue2;
    uint8_t weekday;  // 0..6
    uint8_t hour;
    uint8_t minute;
};
static_assert(sizeof(FamilyListRow) == 83);
static_assert(offsetof(FamilyListRow, familyName) == 8);
static_assert(offsetof(FamilyListRow, leaderName) == 40);
static_assert(offsetof(FamilyListRow, joinMode) == 72);
static_assert(offsetof(FamilyListRow, valueA) == 73);
static_assert(offsetof(FamilyListRow, valueB) == 75);
static_assert(offsetof(FamilyListRow, smallValue1) == 78);
static_assert(offsetof(FamilyListRow, smallValue2) == 79);
static_assert(offsetof(FamilyListRow, weekday) == 80);
static_assert(offsetof(FamilyListRow, hour) == 81);
static_assert(offsetof(FamilyListRow, minute) == 82);

struct AppliedFamilyEntry {
    kinhall::le::UInt64 familyId;
    uint8_t reserved8[4];
};
static_assert(sizeof(AppliedFamilyEntry) == 12);

// A page of the family list (16); it has no sub-operation, its first byte is its own.
struct FamilyListMessage {
    uint8_t firstPage;  // 1: the lists start again with this page
    uint8_t reserved1;
    kinhall::le::Int32 rowCount;  // valid 0..kMaxFamilyListRows
    FamilyListRow rows[kMaxFamilyListRows];
    uint8_t appliedCount;  // valid 0..kMaxAppliedFamilies
    uint8_t reserved41507[4];
    AppliedFamilyEntry applied[kMaxAppliedFamilies];
};
static_assert(sizeof(FamilyListMessage) == 41571);
static_assert(offsetof(FamilyListMessage, rowCount) == 2);
static_assert(offsetof(FamilyListMessage, rows) == 6);
static_assert(offsetof(FamilyListMessage, appliedCount) == 41506);
static_assert(offsetof(FamilyListMessage, applied) == 41511);

// The detail text of one family (17), as the list window also keeps it.
struct FamilyDetail {
    kinhall::le::UInt64 familyId;  // 0: no family
    char detail[361];
};
static_assert(sizeof(FamilyDetail) == 369);
static_assert(offsetof(FamilyDetail, detail) == 8);

// The family's talk room (29).
struct TalkRoomMessage {
    TalkRoomType type;
    kinhall::le::Int32 roomId;
};
static_assert(sizeof(TalkRoomMessage) == 5);
static_assert(offsetof(TalkRoomMessage, roomId) == 1);

// The family's member limit (31/1).
struct MemberLimitMessage {
    FamilyLimitType type;
    kinhall::le::Int16 limit;
};
static_assert(sizeof(MemberLimitMessage) == 3);
static_assert(offsetof(MemberLimitMessage, limit) == 1);

// Office slots opened (31/2); handed whole to the family data module.
struct OfficeSlotAnswer {
    FamilyLimitType type;
    kinhall::le::UInt16 slotCount;  // the slots now open
    int8_t position;
};
static_assert(sizeof(OfficeSlotAnswer) == 4);
static_assert(offsetof(OfficeSlotAnswer, slotCount) == 1);
static_assert(offsetof(OfficeSlotAnswer, position) == 3);

// Operation 31: the type byte tells which of the messages it is.
union FamilyLimitMessage {
    FamilyLimitType type;
    MemberLimitMessage memberLimit;
    OfficeSlotAnswer officeSlots;
};
static_assert(sizeof(FamilyLimitMessage) == 4);

// The guild-master election (27) and the territory opening (33) travel outside the
// publishers: the main window reads their replies from the raw protocol message.

// The election state (27/2, 27/3), from the reply's payload: the candidate and three values
// for the script.
struct ElectionAnswer {
    uint8_t unused0[8];
    char candidateName[36];
    kinhall::le::Int16 value1;
    kinhall::le::Int16 value2;
    int8_t value3;
};
static_assert(sizeof(ElectionAnswer) == 49);
static_assert(offsetof(ElectionAnswer, candidateName) == 8);
static_assert(offsetof(ElectionAnswer, value1) == 44);
static_assert(offsetof(ElectionAnswer, value2) == 46);
static_assert(offsetof(ElectionAnswer, value3) == 48);

// The election request the main window writes into the network client's send buffer.
struct ElectionRequest {
    kinhall::le::UInt16 operation;
    ElectionType type;
    uint8_t vote;  // 1 for, 0 against
};
static_assert(sizeof(ElectionRequest) == 4);
static_assert(offsetof(ElectionRequest, vote) == 3);

#pragma pack(pop)
