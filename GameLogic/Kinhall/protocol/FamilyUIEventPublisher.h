// Turns the UI scripts' family commands into events for its listeners.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyUIEventPublisher : public IModule {
public:
protected:
    ~IFamilyUIEventPublisher() = default;
};

class CFamilyUIEventPublisher final : public kinhall::Module<CFamilyUIEventPublisher, IFamilyUIEventPublisher>,
    public IEventPublisher,
    public CLogHelper {
public:
    static const EventMapEntry<CFamilyUIEventPublisher> kEventMap[];

private:
    int OnFamilyUIEvent(SystemEvent* event);
};
