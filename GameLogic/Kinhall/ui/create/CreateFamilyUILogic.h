// The create-family window.
#pragma once

#include "ui/UILogic.h"

class IActorMgr;
class IFamilyMainUILogic;
class IFamilyProtocolHandler;
class IGameUI;
class IRemindSystem;

class ICreateFamilyUILogic : public IModule {
public:
    virtual ~ICreateFamilyUILogic() = default;
};

class CCreateFamilyUILogic final : public kinhall::UILogic<CCreateFamilyUILogic, ICreateFamilyUILogic> {
public:
    void OnCreateFamily(int kind, const char* name) override;
    void OnFamilyCreated() override;
    // The reply decoder has shown the server's refusal already.
    void OnCreateFamilyFailed(int) override {}

private:
    int OnModulesReady(SystemEvent* event);

    // The local player may found a family; shows why not where the player can act on it.
    bool MayFoundFamily();

    IGameUI* m_gameUI = nullptr;
    IActorMgr* m_actorMgr = nullptr;
    IRemindSystem* m_tipHost = nullptr;
    IFamilyMainUILogic* m_mainLogic = nullptr;
    IFamilyProtocolHandler* m_protocol = nullptr;

public:
    static constexpr EventMapEntry<CCreateFamilyUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CCreateFamilyUILogic::OnModulesReady},
        {},
    };
};
