// Turns the UI scripts' family commands into events for its listeners.
#pragma once

#include "frame/Module.h"
#include "protocol/FamilyEvents.h"

// Adds no operations of its own; the protected destructor keeps callers from deleting the module
// through this interface.
class IFamilyUIEventPublisher : public IModule {
public:
protected:
    ~IFamilyUIEventPublisher() = default;
};

class CFamilyUIEventPublisher final : public kinhall::Module<CFamilyUIEventPublisher, IFamilyUIEventPublisher>,
    public IEventPublisher<IFamilyUIEvent>,
    public CLogHelper {
public:
    int AddListener(IFamilyUIEvent* listener, int tag) override;
    void RemoveListener(IFamilyUIEvent* listener) override;

private:
    int OnFamilyUIEvent(SystemEvent* event);
    void RaiseMemberCommand(int type, int number, const char* text);

    // Holds the listeners that AddListener and RemoveListener manage and every command is
    // published to.
    CEventPublisherHelper<IFamilyUIEvent> m_listeners;

public:
    // Binds the host event to the private handler; the empty entry ends the table and must stay
    // last.
    static constexpr EventMapEntry<CFamilyUIEventPublisher> kEventMap[] = {
        {host_events::kFamilyUICommand, &CFamilyUIEventPublisher::OnFamilyUIEvent},
        {},
    };
};
