// The family main window: the family's own data, members, offices, applicants and logs.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyMainUILogic : public IModule {
public:
    virtual ~IFamilyMainUILogic() = default;
};

class CFamilyMainUILogic final : public kinhall::Module<CFamilyMainUILogic, IFamilyMainUILogic>,
    public TFamilyUIEventHelper<IFamilyUIEvent>,
    public TIFamilyProtocolHandlerEventHelper,
    public CSingleton<CFamilyMainUILogic>,
    public CLogHelper,
    public CUtility {
public:
    static const EventMapEntry<CFamilyMainUILogic> kEventMap[];

private:
    int OnModulesReady(SystemEvent* event);
    int OnShutdown(SystemEvent* event);
    int OnNothingToDo(SystemEvent* event);
    int OnLeftGame(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
};
