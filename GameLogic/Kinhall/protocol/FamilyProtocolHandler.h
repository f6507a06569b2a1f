// Builds the family requests and sends them to the game server.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

class IFamilyProtocolHandler : public IModule {
public:
    virtual ~IFamilyProtocolHandler() = default;
};

class CFamilyProtocolHandler final : public kinhall::Module<CFamilyProtocolHandler, IFamilyProtocolHandler>,
    public CUtility,
    public CLogHelper {
public:
    static const EventMapEntry<CFamilyProtocolHandler> kEventMap[];

private:
    int OnModulesReady(SystemEvent* event);
    int OnConnected(SystemEvent* event);
};
