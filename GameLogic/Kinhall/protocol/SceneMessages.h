// The family scene's messages: the territory activity and its question rounds. The scene
// takes the family-info records (FamilyInfoRecords.h) for the activity's schedule too. Each
// is read from its place in the reply (ReplyHeader, FamilyReply.h): the question round as
// far as the reply goes, zero-filled; the others field by field, a field the reply does not
// hold whole reading as 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "LittleEndian.h"

#pragma pack(push, 1)

// The activity's start time (11 or 18, sub-operation 7), from the payload.
struct ActivityStartTime {
    uint8_t unused0;
    uint8_t hour;
    uint8_t minute;
};
static_assert(sizeof(ActivityStartTime) == 3);
static_assert(offsetof(ActivityStartTime, hour) == 1);
static_assert(offsetof(ActivityStartTime, minute) == 2);

// The activity's new state (11 or 18, sub-operation 8), from the payload.
struct ActivityEventState {
    uint8_t state;
};
static_assert(sizeof(ActivityEventState) == 1);

// The player given the answering turn (23/3), from the payload.
struct TurnGivenMessage {
    kinhall::le::UInt64 playerId;
};
static_assert(sizeof(TurnGivenMessage) == 8);

// The territory state (30). The operation has no sub-operation: from the body.
struct TerritoryStateMessage {
    kinhall::le::Int16 state;
};
static_assert(sizeof(TerritoryStateMessage) == 2);

// The current question round (11 or 18, sub-operation 9), from the payload.
struct TerritoryQuestion {
    static constexpr size_t kTextSize = 512;
    static constexpr size_t kTextCount = 5;
    static constexpr size_t kNameSize = 32;

    uint8_t roundState;  // 0 none, 1 question asked, 2 answered right, 3 answered wrong
    int8_t questionCount;
    int8_t questionNumber;
    kinhall::le::UInt64 turnPlayerId;
    char turnPlayerName[kNameSize];
    kinhall::le::Int32 questionId;
    uint8_t carried[8];
    uint8_t kind;  // only kind 3 is handled
    char texts[kTextCount][kTextSize];  // 0 the question, 1 to 3 shown with it, 4 not read
};
static_assert(sizeof(TerritoryQuestion) == 2616);
static_assert(offsetof(TerritoryQuestion, turnPlayerId) == 3);
static_assert(offsetof(TerritoryQuestion, turnPlayerName) == 11);
static_assert(offsetof(TerritoryQuestion, questionId) == 43);
static_assert(offsetof(TerritoryQuestion, kind) == 55);
static_assert(offsetof(TerritoryQuestion, texts) == 56);

// A round record that does not ask a new question carries only the fields before the kind.
inline constexpr size_t kQuestionRoundHeadSize = offsetof(TerritoryQuestion, kind);

#pragma pack(pop)
