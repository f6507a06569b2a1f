// The family-star messages (operation 25), from the reply's sub-operation byte, which is
// their type; a failed operation-25 reply reaches its listeners in the same shape. Each
// carries one part of the star record (FamilyInfoRecords.h). Packed, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/FamilyInfoRecords.h"
#include "protocol/FamilyOperation.h"

#pragma pack(push, 1)

// A portrait was drawn (type 3).
struct StarPortraitMessage {
    FamilyStarType type;
    FamilyStarLook look;
};
static_assert(sizeof(StarPortraitMessage) == 54);
static_assert(offsetof(StarPortraitMessage, look) == 1);

// The speech was set (types 5 and 6).
struct StarSpeechMessage {
    FamilyStarType type;
    char speech[kStarSpeechSize];
};
static_assert(sizeof(StarSpeechMessage) == 50);
static_assert(offsetof(StarSpeechMessage, speech) == 1);

// A new star (type 7).
struct NewStarMessage {
    FamilyStarType type;
    FamilyStarIdentity star;
};
static_assert(sizeof(NewStarMessage) == 45);
static_assert(offsetof(NewStarMessage, star) == 1);

// Type 1 (the flower was given) carries nothing after its type.
union FamilyStarMessage {
    FamilyStarType type;
    StarPortraitMessage portrait;
    StarSpeechMessage speech;
    NewStarMessage newStar;
};
static_assert(sizeof(FamilyStarMessage) == 54);

#pragma pack(pop)
