// The family banquet window.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyDineUILogic : public IModule {
public:
    virtual ~IFamilyDineUILogic() = default;
};

class CFamilyDineUILogic final : public kinhall::Module<CFamilyDineUILogic, IFamilyDineUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyDineUILogic>,
    public CUtility,
    public CLogHelper {
private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyDineUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyDineUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyDineUILogic::OnShutdown},
        {host_events::kNetworkStep, &CFamilyDineUILogic::OnNothingToDo},
        {host_events::kMapEntered, &CFamilyDineUILogic::OnMapEntered},
        {host_events::kMapChanged, &CFamilyDineUILogic::OnMapChanged},
        {},
    };
};
