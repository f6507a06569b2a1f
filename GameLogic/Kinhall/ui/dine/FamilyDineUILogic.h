// The family banquet window.
#pragma once

#include "ui/UILogic.h"

class IFamilyDineUILogic : public IModule {
public:
    virtual ~IFamilyDineUILogic() = default;
};

class CFamilyDineUILogic final : public kinhall::UILogic<CFamilyDineUILogic, IFamilyDineUILogic> {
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
