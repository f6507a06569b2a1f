// The family parts of the game scene: territory activity, question rounds, scene objects.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"
#include "scene/FakeIdPool.h"

class IFamilyScene : public IModule {
public:
    virtual ~IFamilyScene() = default;
};

class CFamilyScene final : public kinhall::Module<CFamilyScene, IFamilyScene>,
    public IUpdateAble,
    public CSingleton<CFamilyScene>,
    public CUtility,
    public CLogHelper,
    public CFakeIdPool {
public:
    static const EventMapEntry<CFamilyScene> kEventMap[];

    void Update(int elapsedMs) override;

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
    int OnEnterTerritoryRequest(SystemEvent* event);
    int OnFamilyLeft(SystemEvent* event);
};
