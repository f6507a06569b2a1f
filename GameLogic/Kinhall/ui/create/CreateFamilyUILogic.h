// The create-family window.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class ICreateFamilyUILogic : public IModule {
public:
    virtual ~ICreateFamilyUILogic() = default;
};

class CCreateFamilyUILogic final : public kinhall::Module<CCreateFamilyUILogic, ICreateFamilyUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CCreateFamilyUILogic>,
    public CUtility,
    public CLogHelper {
private:
    int OnModulesReady(SystemEvent* event);

public:
    static constexpr EventMapEntry<CCreateFamilyUILogic> kEventMap[] = {
        {host_events::kAllModulesCreated, &CCreateFamilyUILogic::OnModulesReady},
        {},
    };
};
