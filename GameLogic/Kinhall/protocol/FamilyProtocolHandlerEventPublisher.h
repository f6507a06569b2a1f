// Decodes the server's family replies and raises them to its listeners.
#pragma once

#include "frame/Module.h"
#include "host/Remind.h"
#include "protocol/FamilyEvents.h"

// Adds no methods to IModule; listeners are registered through the separate IEventPublisher base
// of the class below.
class IFamilyProtocolHandlerEventPublisher : public IModule {
public:
    virtual ~IFamilyProtocolHandlerEventPublisher() = default;
};

class CFamilyProtocolHandlerEventPublisher final : public kinhall::Module<CFamilyProtocolHandlerEventPublisher, IFamilyProtocolHandlerEventPublisher>,
    public IEventPublisher<IFamilyProtocolHandlerEvent>,
    public CLogHelper {
public:
    int AddListener(IFamilyProtocolHandlerEvent* listener, int tag) override;
    void RemoveListener(IFamilyProtocolHandlerEvent* listener) override;

private:
    // Both handlers are reached through kEventMap, not called directly.
    int OnModulesReady(SystemEvent* event);
    int OnFamilyMessage(SystemEvent* event);
    void ShowFailureTip(int result);

    // Not deleted here; null until OnModulesReady finds the service, so test it before use.
    IRemindSystem* m_tips = nullptr;
    CEventPublisherHelper<IFamilyProtocolHandlerEvent> m_listeners;

public:
    // Has to stand below the handlers: the initializer of a static member can name only members
    // declared before it.
    static constexpr EventMapEntry<CFamilyProtocolHandlerEventPublisher> kEventMap[] = {
        {host_events::kAllModulesCreated, &CFamilyProtocolHandlerEventPublisher::OnModulesReady},
        {host_events::kProtocolMessage, &CFamilyProtocolHandlerEventPublisher::OnFamilyMessage},
        {},
    };
};
