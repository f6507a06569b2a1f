#include "protocol/FamilyPublishers.h"

#include "ModuleNames.h"
#include "Scramble.h"
#include "frame/Module.h"

namespace kinhall {

namespace {
// Every UI logic registers with the same tag; the publishers keep it unread.
constexpr int kUILogicTag = 0;
}  // namespace

// The publishers are found by name like any partner, so this cast also relies on type
// identity across module objects (see FindService); a listener is handed over as its event
// interface, never as void*.
void JoinFamilyPublishers(IModuleManager* manager, IFamilyProtocolHandlerEvent* protocolListener,
                          IFamilyUIEvent* uiListener)
{
    auto* protocolEvents = FindService<IEventPublisher<IFamilyProtocolHandlerEvent>>(
        manager, UNSCRAMBLED(module_names::kProtocolEventPublisher));
    auto* uiEvents =
        FindService<IEventPublisher<IFamilyUIEvent>>(manager, UNSCRAMBLED(module_names::kUIEventPublisher));
    if (protocolEvents != nullptr)
        protocolEvents->AddListener(protocolListener, kUILogicTag);
    if (uiEvents != nullptr)
        uiEvents->AddListener(uiListener, kUILogicTag);
}

}  // namespace kinhall
