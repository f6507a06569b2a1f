// The family list window and applying to a family.
#pragma once

#include "ui/UILogic.h"

class IFamilyListUILogic : public IModule {
public:
    virtual ~IFamilyListUILogic() = default;
};

class CFamilyListUILogic final : public kinhall::UILogic<CFamilyListUILogic, IFamilyListUILogic> {
private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);

public:
    static constexpr EventMapEntry<CFamilyListUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyListUILogic::OnModulesReady},
        {host_events::kShutdown, &CFamilyListUILogic::OnShutdown},
        {},
    };
};
