// The record of host event (2700, 16), which asks the host to place a client-side actor.
// The record is the library's and stays alive until the host has taken the event (the
// simulated client delivers it before PostEvent returns). Bytes not named stay 0.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

struct ActorLookEntry {
    uint8_t itemId[4];
    uint8_t value;
};
static_assert(sizeof(ActorLookEntry) == 5);

inline constexpr int kMaxActorLookEntries = 19;
inline constexpr uint8_t kActorFlagSpecialItem = 32;

struct ActorSpawnRecord {
    uint8_t actorId[4];
    uint8_t x[4];
    uint8_t y[4];
    uint8_t actorType;
    uint8_t byte13;
    uint8_t templateId[4];
    uint8_t word18[2];
    uint8_t byte20;
    uint8_t byte21;
    char name[32];
    uint8_t portrait[2];
    uint8_t word56[2];
    uint8_t words58[4][4];
    int8_t lookCount;
    ActorLookEntry look[kMaxActorLookEntries];
    uint8_t flags;
    uint8_t specialItemId[4];
    uint8_t unused175[611];
    uint8_t byte786;
    uint8_t unused787[32];
    char familyName[33];  // the last byte stays 0
    uint8_t camp;
    uint8_t lookId[4];
    uint8_t unused857[7];
    uint8_t word864[2];
    uint8_t unused866[62];
};

#pragma pack(pop)

static_assert(sizeof(ActorSpawnRecord) == 928);
static_assert(offsetof(ActorSpawnRecord, actorType) == 12);
static_assert(offsetof(ActorSpawnRecord, templateId) == 14);
static_assert(offsetof(ActorSpawnRecord, word18) == 18);
static_assert(offsetof(ActorSpawnRecord, name) == 22);
static_assert(offsetof(ActorSpawnRecord, portrait) == 54);
static_assert(offsetof(ActorSpawnRecord, word56) == 56);
static_assert(offsetof(ActorSpawnRecord, words58) == 58);
static_assert(offsetof(ActorSpawnRecord, lookCount) == 74);
static_assert(offsetof(ActorSpawnRecord, look) == 75);
static_assert(offsetof(ActorSpawnRecord, flags) == 170);
static_assert(offsetof(ActorSpawnRecord, specialItemId) == 171);
static_assert(offsetof(ActorSpawnRecord, byte786) == 786);
static_assert(offsetof(ActorSpawnRecord, familyName) == 819);
static_assert(offsetof(ActorSpawnRecord, camp) == 852);
static_assert(offsetof(ActorSpawnRecord, lookId) == 853);
static_assert(offsetof(ActorSpawnRecord, word864) == 864);
