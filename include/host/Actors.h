// The actor manager (module "ActorSystem.ActorMgr"), players and actors.
#pragma once

#include <cstdint>

class IActor {
public:
    virtual int IsReady(int stage) = 0;
    virtual void SetFlag(int flag, int value) = 0;

protected:
    ~IActor() = default;
};

// The states a player stands in (ids of the host's state table).
class IPlayerStates {
public:
    virtual int HasState(int stateId) = 0;
    virtual void ClearState(int stateId) = 0;
    virtual int GetStateCount() = 0;
    virtual int GetStateAt(int index) = 0;

protected:
    ~IPlayerStates() = default;
};

// The drawn model of a player.
class IPlayerModel {
public:
    // Where an effect is attached; null when the model has no such point.
    virtual void* GetAttachmentPoint(int point, int r1, int r2, int r3) = 0;

protected:
    ~IPlayerModel() = default;
};

class IPlayer {
public:
    virtual const char* GetName() = 0;
    virtual uint64_t GetRoleId() = 0;
    virtual int GetAttribute(int attribute, int reserved) = 0;
    virtual unsigned char GetCamp() = 0;
    // Null when the player's states are not known.
    virtual IPlayerStates* GetStates() = 0;
    // Null while the player is not drawn.
    virtual IPlayerModel* GetModel() = 0;

protected:
    ~IPlayer() = default;
};

// Attribute of `IPlayer::GetAttribute` that holds the level.
constexpr int kPlayerAttributeLevel = 103;

// Precedes `IModule` in the host's object: reach it from the found module by dynamic_cast.
class IActorMgr {
public:
    virtual IPlayer* GetMainPlayer() = 0;
    virtual IPlayer* FindPlayerById(uint32_t idLow, uint32_t idHigh) = 0;
    virtual const char* GetNameById(uint32_t idLow, uint32_t idHigh) = 0;
    virtual IActor* FindActor(int actorId) = 0;
    virtual IActor* FindActorForTitle(int actorId) = 0;
    virtual void RefreshActor(IActor* actor) = 0;
    virtual void RemoveActor(int actorId, int reserved) = 0;
    virtual int AllocFakeActorId() = 0;

protected:
    virtual ~IActorMgr() = default;
};
