// The create-family window.
#pragma once

#include "ui/UILogic.h"

class ICreateFamilyUILogic : public IModule {
public:
    virtual ~ICreateFamilyUILogic() = default;
};

class CCreateFamilyUILogic final : public kinhall::UILogic<CCreateFamilyUILogic, ICreateFamilyUILogic> {
private:
    int OnModulesReady(SystemEvent* event);

public:
    static constexpr EventMapEntry<CCreateFamilyUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CCreateFamilyUILogic::OnModulesReady},
        {},
    };
};
