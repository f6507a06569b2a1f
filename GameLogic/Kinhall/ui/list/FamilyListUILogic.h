// The family list window and applying to a family.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyListUILogic : public IModule {
public:
    virtual ~IFamilyListUILogic() = default;
};

class CFamilyListUILogic final : public kinhall::Module<CFamilyListUILogic, IFamilyListUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyListUILogic>,
    public CLogHelper,
    public CUtility {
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
