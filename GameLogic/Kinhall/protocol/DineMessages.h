// The banquet messages (operation 19), from the reply's sub-operation byte, which is their
// type; a failed operation-19 reply reaches its listeners in the same shape. Packed,
// little-endian; multi-byte fields are typed (kinhall::le, LittleEndian.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "FamilyDineTime.h"
#include "LittleEndian.h"
#include "protocol/FamilyOperation.h"

#pragma pack(push, 1)

inline constexpr int kMaxDineStuff = 45;
inline constexpr int kDineKitchenValues = 7;

struct DineStuffEntry {
    kinhall::le::Int32 itemId;
    kinhall::le::UInt16 count;
};
static_assert(sizeof(DineStuffEntry) == 6);
static_assert(offsetof(DineStuffEntry, count) == 4);

struct DineKitchenValue {
    kinhall::le::Int32 value;
    uint8_t reserved4;
};
static_assert(sizeof(DineKitchenValue) == 5);

// What the banquet window shows: the family's stuff, the menu count, the kitchen.
struct DineInfoBlock {
    uint8_t stuffCount;  // a larger value than kMaxDineStuff reads as kMaxDineStuff
    DineStuffEntry stuff[kMaxDineStuff];
    uint8_t menuCount;  // for when the recipe table is missing
    uint8_t reserved272[75];
    DineKitchenValue kitchenValues[kDineKitchenValues];
};
static_assert(sizeof(DineInfoBlock) == 382);
static_assert(offsetof(DineInfoBlock, stuff) == 1);
static_assert(offsetof(DineInfoBlock, menuCount) == 271);
static_assert(offsetof(DineInfoBlock, kitchenValues) == 347);

// One player's counts in the guessing round.
struct GuessScore {
    kinhall::le::UInt16 firstCount;
    kinhall::le::UInt16 firstHits;
    uint8_t secondCount;
    uint8_t secondHits;
};
static_assert(sizeof(GuessScore) == 6);
static_assert(offsetof(GuessScore, firstHits) == 2);
static_assert(offsetof(GuessScore, secondCount) == 4);
static_assert(offsetof(GuessScore, secondHits) == 5);

struct GuessRound {
    uint8_t roundKey;  // sent back with the answer
    GuessScore mine;
    kinhall::le::UInt64 otherPlayerId;  // 0: none
    GuessScore other;
};
static_assert(sizeof(GuessRound) == 21);
static_assert(offsetof(GuessRound, mine) == 1);
static_assert(offsetof(GuessRound, otherPlayerId) == 7);
static_assert(offsetof(GuessRound, other) == 15);

// The banquet time (type 1).
struct DineTimeMessage {
    DineMessageType type;
    FamilyDineTime time;
};
static_assert(sizeof(DineTimeMessage) == 4);
static_assert(offsetof(DineTimeMessage, time) == 1);

// The banquet information (types 2 to 4; only type 2 brings the stuff award count).
struct DineInfoMessage {
    DineMessageType type;
    DineInfoBlock info;
    uint8_t stuffAwardCount;
};
static_assert(sizeof(DineInfoMessage) == 384);
static_assert(offsetof(DineInfoMessage, info) == 1);
static_assert(offsetof(DineInfoMessage, stuffAwardCount) == 383);

// The banquet state (type 5); the time is set only for state 2.
struct DineStateMessage {
    DineMessageType type;
    int8_t state;
    FamilyDineTime time;
};
static_assert(sizeof(DineStateMessage) == 5);
static_assert(offsetof(DineStateMessage, state) == 1);
static_assert(offsetof(DineStateMessage, time) == 2);

// A guessing round opens (type 6).
struct GuessRoundMessage {
    DineMessageType type;
    GuessRound round;
};
static_assert(sizeof(GuessRoundMessage) == 22);
static_assert(offsetof(GuessRoundMessage, round) == 1);

// The server took the player's answer (type 7).
struct GuessAnswerMessage {
    DineMessageType type;
    int8_t answer;
};
static_assert(sizeof(GuessAnswerMessage) == 2);

// The round's result (type 8).
struct GuessResultMessage {
    DineMessageType type;
    int8_t result;
    int8_t answer;
    int8_t value;
};
static_assert(sizeof(GuessResultMessage) == 4);
static_assert(offsetof(GuessResultMessage, result) == 1);
static_assert(offsetof(GuessResultMessage, answer) == 2);
static_assert(offsetof(GuessResultMessage, value) == 3);

// Type 9 (the round is hurried) carries nothing after its type.
union DineMessage {
    DineMessageType type;
    DineTimeMessage time;
    DineInfoMessage info;
    DineStateMessage state;
    GuessRoundMessage guessRound;
    GuessAnswerMessage guessAnswer;
    GuessResultMessage guessResult;
};
static_assert(sizeof(DineMessage) == 384);

#pragma pack(pop)
