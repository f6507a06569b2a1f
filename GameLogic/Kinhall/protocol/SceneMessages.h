// The family scene's messages: the territory activity and its question rounds. Offsets
// are from the start of the reply (FamilyReply); a reply shorter than a field reads it as 0.
#pragma once

#include <cstddef>
#include <cstdint>

#include "LittleEndian.h"

namespace scene_message {

// Family info update (3): the FamilyInfoUpdateRecord starts at the sub-operation byte.
inline constexpr size_t kUpdateFamilyIdOffset = 3;
inline constexpr size_t kUpdateEventStateOffset = 44;
inline constexpr size_t kUpdateStartHourOffset = 47;
inline constexpr size_t kUpdateStartMinuteOffset = 48;

// Family info (14).
inline constexpr size_t kInfoFamilyIdOffset = 4;
inline constexpr size_t kInfoEventStateOffset = 45;
inline constexpr size_t kInfoStartHourOffset = 48;
inline constexpr size_t kInfoStartMinuteOffset = 49;

// Territory activity (11 or 18).
inline constexpr size_t kStartHourOffset = 5;
inline constexpr size_t kStartMinuteOffset = 6;
inline constexpr size_t kEventStateOffset = 4;
inline constexpr size_t kQuestionRoundOffset = 4;

// Territory question (23): the player given the turn.
inline constexpr size_t kTurnPlayerOffset = 4;

// Territory state (30).
inline constexpr size_t kTerritoryStateOffset = 3;

}  // namespace scene_message

#pragma pack(push, 1)

// The current question round, as the server sends it (11 or 18, sub-operation 9).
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
