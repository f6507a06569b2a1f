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
    void Update(int elapsedMs) override;

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
    int OnEnterTerritoryRequest(SystemEvent* event);
    int OnFamilyLeft(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyScene> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyScene::OnModulesReady},
        {host_events::kShutdown, &CFamilyScene::OnShutdown},
        {host_events::kMapEntered, &CFamilyScene::OnMapEntered},
        {host_events::kMapChanged, &CFamilyScene::OnMapChanged},
        {host_events::kProtocolMessage, &CFamilyScene::OnFamilyMessage},
        {host_events::kEnterFamilyTerritory, &CFamilyScene::OnEnterTerritoryRequest},
        {host_events::kLeftFamily, &CFamilyScene::OnFamilyLeft},
        {},
    };
};
