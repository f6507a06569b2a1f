#include "protocol/FamilyUIEventPublisher.h"

const EventMapEntry<CFamilyUIEventPublisher> CFamilyUIEventPublisher::kEventMap[] = {
    {2600, 1301, &CFamilyUIEventPublisher::OnFamilyUIEvent},
    {0, 0, nullptr},
};

int CFamilyUIEventPublisher::OnFamilyUIEvent(SystemEvent*) { return 0; }
