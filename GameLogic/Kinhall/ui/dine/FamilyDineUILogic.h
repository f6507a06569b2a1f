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
public:
    static const EventMapEntry<CFamilyDineUILogic> kEventMap[];

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnMapEntered(SystemEvent* event);
    int OnMapChanged(SystemEvent* event);
};
