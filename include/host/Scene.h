// The scene around the player: scene objects of the map, effects, files, player states,
// and the records the map events and the actor placement carry.
#pragma once

#include <cstddef>
#include <cstdint>

#include "kernel.h"

// Precedes `IModule` in the host's object: reach it from the found module by dynamic_cast.
class ISceneObjects {
public:
    virtual void PlayEffect(int objectId, int r1, int r2, int effect, int r3) = 0;
    virtual void SetVisible(int objectId, int visible) = 0;
    virtual void SetObjectsState(int firstObjectId, int secondObjectId, int state) = 0;
    // Attaches `effect` to the attachment point of a player's model.
    virtual void AttachEffect(void* attachmentPoint, void* effect) = 0;

protected:
    virtual ~ISceneObjects() = default;
};

class IEffectMgr : public IModule {
public:
    // Null when the effect cannot be made.
    virtual void* CreateEffect(const char* name, int r1, int r2, float r3, int r4, int r5) = 0;

protected:
    ~IEffectMgr() = default;
};

// An open file; Close ends it.
class IFile {
public:
    virtual int GetSize() = 0;
    // The number of bytes read.
    virtual int Read(void* buffer, int size) = 0;
    virtual void Close() = 0;

protected:
    ~IFile() = default;
};

class IFileSystem : public IModule {
public:
    // Null when there is no such file.
    virtual IFile* OpenFile(const char* path, int mode) = 0;

protected:
    ~IFileSystem() = default;
};

class IStateInfo : public IModule {
public:
    // 0 when the state passes the check.
    virtual int CheckState(int stateId, int check) = 0;
    // The state's name; `flag` is set when the name is to be shown.
    virtual const char* GetStateName(int stateId, int* flag) = 0;

protected:
    ~IStateInfo() = default;
};

#pragma pack(push, 1)

// The record of the map entered, (3500, 101) param1; read up to its map-type byte.
struct EnteredMapRecord {
    uint8_t unread[84300];
    uint8_t mapType;
};
static_assert(sizeof(EnteredMapRecord) == 84301);
static_assert(offsetof(EnteredMapRecord, mapType) == 84300);

// The record of the map changed to, (3500, 103) param1; read up to its door flag.
struct ChangedMapRecord {
    uint8_t unread0[13];
    uint8_t mapType;
    uint8_t unread14[44];
    uint8_t doorFlag;  // 1: the territory's doors stand open
};
static_assert(sizeof(ChangedMapRecord) == 59);
static_assert(offsetof(ChangedMapRecord, mapType) == 13);
static_assert(offsetof(ChangedMapRecord, doorFlag) == 58);

// The map type of a family territory.
inline constexpr uint8_t kFamilyTerritoryMapType = 3;

// Whether the map of a map event is a family territory; `MapRecord` is the event's record
// (EnteredMapRecord or ChangedMapRecord), and a missing record is no territory.
template <class MapRecord>
bool IsFamilyTerritory(intptr_t mapRecordWord)
{
    const auto* record = reinterpret_cast<const MapRecord*>(mapRecordWord);
    return record != nullptr && record->mapType == kFamilyTerritoryMapType;
}

// One scene object of a map, as IMapData::GetSceneRecord gives it.
struct MapSceneRecord {
    uint8_t unread0[8];
    uint8_t x[4];
    uint8_t y[4];
    uint8_t unread16[8];
    uint8_t templateId[4];
    uint8_t unread28[260];
    uint8_t actorType;
    uint8_t unread289[3];
};
static_assert(sizeof(MapSceneRecord) == 292);
static_assert(offsetof(MapSceneRecord, x) == 8);
static_assert(offsetof(MapSceneRecord, y) == 12);
static_assert(offsetof(MapSceneRecord, templateId) == 24);
static_assert(offsetof(MapSceneRecord, actorType) == 288);

// One look item of a placed actor.
struct ActorLookEntry {
    uint8_t itemId[4];
    uint8_t value;
};
static_assert(sizeof(ActorLookEntry) == 5);

inline constexpr int kMaxActorLookEntries = 19;
inline constexpr uint8_t kActorFlagSpecialItem = 32;

// A client-side actor to place, (2700, 16) param2. The raiser keeps the record alive until
// the host has delivered the event (the simulated client delivers before PostEvent
// returns). Bytes not named stay 0.
struct ActorSpawnRecord {
    uint8_t actorId[4];
    uint8_t x[4];
    uint8_t y[4];
    uint8_t actorType;
    uint8_t kind;
    uint8_t templateId[4];
    uint8_t scale[2];
    uint8_t alpha;
    uint8_t brightness;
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
static_assert(sizeof(ActorSpawnRecord) == 928);
static_assert(offsetof(ActorSpawnRecord, actorType) == 12);
static_assert(offsetof(ActorSpawnRecord, kind) == 13);
static_assert(offsetof(ActorSpawnRecord, templateId) == 14);
static_assert(offsetof(ActorSpawnRecord, scale) == 18);
static_assert(offsetof(ActorSpawnRecord, alpha) == 20);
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

#pragma pack(pop)
