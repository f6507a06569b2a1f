#include "protocol/FamilyProtocolHandler.h"

const EventMapEntry<CFamilyProtocolHandler> CFamilyProtocolHandler::kEventMap[] = {
    {2, 1, &CFamilyProtocolHandler::OnModulesReady},
    {2700, 3, &CFamilyProtocolHandler::OnConnected},
    {0, 0, nullptr},
};

int CFamilyProtocolHandler::OnModulesReady(SystemEvent*) { return 0; }

int CFamilyProtocolHandler::OnConnected(SystemEvent*) { return 0; }
