// The weekly loyalty-lamp contest.
#pragma once

#include "ui/UILogic.h"

class IFamilyLampUILogic : public IModule {
public:
    virtual ~IFamilyLampUILogic() = default;
};

class CFamilyLampUILogic final : public kinhall::UILogic<CFamilyLampUILogic, IFamilyLampUILogic> {
private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnLampRequestSubType8(SystemEvent* event);
    int OnLampRequestSubType7(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyLampUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyLampUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyLampUILogic::OnShutdown},
        {host_events::kMapEntered, &CFamilyLampUILogic::OnMapEntered},
        {host_events::kMapChanged, &CFamilyLampUILogic::OnMapChanged},
        {host_events::kRequestLampSubType8, &CFamilyLampUILogic::OnLampRequestSubType8},
        {host_events::kRequestLampSubType7, &CFamilyLampUILogic::OnLampRequestSubType7},
        {},
    };
};
