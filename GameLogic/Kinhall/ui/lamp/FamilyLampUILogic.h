// The weekly loyalty-lamp contest.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyLampUILogic : public IModule {
public:
    virtual ~IFamilyLampUILogic() = default;
};

class CFamilyLampUILogic final : public kinhall::Module<CFamilyLampUILogic, IFamilyLampUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyLampUILogic>,
    public CLogHelper,
    public CUtility {
public:
    static const EventMapEntry<CFamilyLampUILogic> kEventMap[];

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
    int OnLampRequestSubType8(SystemEvent* event);
    int OnLampRequestSubType7(SystemEvent* event);
};
