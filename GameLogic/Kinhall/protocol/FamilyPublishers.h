// How a UI logic joins the two family event publishers.
#pragma once

#include "kernel.h"
#include "protocol/FamilyEvents.h"

namespace kinhall {

// Registers the two event parts of a UI logic with the protocol-event publisher and the
// UI-event publisher, each when it is found. The registrations last as long as the
// publishers: nothing withdraws them.
void JoinFamilyPublishers(IModuleManager* manager, IFamilyProtocolHandlerEvent* protocolListener,
                          IFamilyUIEvent* uiListener);

}  // namespace kinhall
