#include "protocol/FamilyProtocolHandlerEventPublisher.h"

const EventMapEntry<CFamilyProtocolHandlerEventPublisher> CFamilyProtocolHandlerEventPublisher::kEventMap[] = {
    {2, 1, &CFamilyProtocolHandlerEventPublisher::OnModulesReady},
    {2700, 50, &CFamilyProtocolHandlerEventPublisher::OnFamilyMessage},
    {0, 0, nullptr},
};

int CFamilyProtocolHandlerEventPublisher::OnModulesReady(SystemEvent*) { return 0; }

int CFamilyProtocolHandlerEventPublisher::OnFamilyMessage(SystemEvent*) { return 0; }
