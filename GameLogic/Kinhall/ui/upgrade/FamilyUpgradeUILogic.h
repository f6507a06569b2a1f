// The family upgrade window: hall, buildings and technologies.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyUpgradeUILogic : public IModule {
public:
    virtual ~IFamilyUpgradeUILogic() = default;
};

class CFamilyUpgradeUILogic final : public kinhall::Module<CFamilyUpgradeUILogic, IFamilyUpgradeUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyUpgradeUILogic>,
    public CLogHelper,
    public CUtility {
public:
    static const EventMapEntry<CFamilyUpgradeUILogic> kEventMap[];

private:
    int OnInit(SystemEvent* event);
    int OnRelease(SystemEvent* event);
    int OnMessageBoxResult(SystemEvent* event);
};
