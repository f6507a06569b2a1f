// Decodes the server's family replies and raises them to its listeners.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyProtocolHandlerEventPublisher : public IModule {
public:
    virtual ~IFamilyProtocolHandlerEventPublisher() = default;
};

class CFamilyProtocolHandlerEventPublisher final : public kinhall::Module<CFamilyProtocolHandlerEventPublisher, IFamilyProtocolHandlerEventPublisher>,
    public IEventPublisher,
    public CLogHelper {
public:
    static const EventMapEntry<CFamilyProtocolHandlerEventPublisher> kEventMap[];

private:
    int OnModulesReady(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
};
