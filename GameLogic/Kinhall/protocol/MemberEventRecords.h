// The small records in which the server tells about members and invitations. Packed,
// little-endian; multi-byte fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyRecords.h"

#pragma pack(push, 1)

// A member's new position (reply 9).
struct MemberPositionRecord {
    kinhall::le::UInt64 memberId;
    int8_t position;
};
static_assert(sizeof(MemberPositionRecord) == 9);
static_assert(offsetof(MemberPositionRecord, position) == 8);

// A member came online, went offline or changed state (reply 11/1).
struct MemberStateRecord {
    kinhall::le::UInt64 memberId;
    uint8_t online;
    uint8_t state;
};
static_assert(sizeof(MemberStateRecord) == 10);
static_assert(offsetof(MemberStateRecord, online) == 8);
static_assert(offsetof(MemberStateRecord, state) == 9);

// A notice about one or two members (reply 11/10).
struct MemberNoticeRecord {
    uint8_t kind;  // 1: one name; 2 and 3: two names
    char nameA[32];
    char nameB[32];
};
static_assert(sizeof(MemberNoticeRecord) == 65);
static_assert(offsetof(MemberNoticeRecord, nameA) == 1);
static_assert(offsetof(MemberNoticeRecord, nameB) == 33);

// A member left the family (reply 12/2, from the sub-operation byte on).
struct MemberLeftRecord {
    uint8_t subOperation;
    uint8_t reason;
    FamilyMemberRecord member;
};
static_assert(sizeof(MemberLeftRecord) == 144);
static_assert(offsetof(MemberLeftRecord, reason) == 1);
static_assert(offsetof(MemberLeftRecord, member) == 2);

// An invitation to join a family (reply 8/2). Accepting or refusing echoes its first four
// 32-bit words: the id's two halves, then the two words after it.
struct InvitationRecord {
    kinhall::le::UInt64 invitationId;  // non-zero for a real invitation
    kinhall::le::UInt32 echoedWords[2];
    char name[32];
};
static_assert(sizeof(InvitationRecord) == 48);
static_assert(offsetof(InvitationRecord, echoedWords) == 8);
static_assert(offsetof(InvitationRecord, name) == 16);

#pragma pack(pop)
