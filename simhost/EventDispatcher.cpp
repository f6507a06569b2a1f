#include "EventDispatcher.h"

#include <algorithm>

#include "HostEvents.h"

namespace simhost {

namespace {

bool Matches(int subscribed, int delivered) { return subscribed == host_events::kAny || subscribed == delivered; }

// The module on top of the receiving stack while its OnEvent runs.
class Receiver {
public:
    Receiver(std::vector<int>& receiving, int moduleId) : m_receiving(receiving) { m_receiving.push_back(moduleId); }
    ~Receiver() { m_receiving.pop_back(); }
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

private:
    std::vector<int>& m_receiving;
};

}  // namespace

void EventDispatcher::Subscribe(int category, int id, int moduleId, IEventListener* listener)
{
    if (listener == nullptr)
        return;
    // Duplicates are kept: a listener subscribed twice is called twice for one event.
    m_subscriptions.push_back({m_nextSerial++, category, id, moduleId, listener});
}

void EventDispatcher::Unsubscribe(int category, int id, int moduleId)
{
    // The match is exact, with no wildcard: dropping (5, kAny) leaves (5, 7) in place. Duplicates
    // go together.
    std::erase_if(m_subscriptions, [&](const Subscription& subscription) {
        return subscription.category == category && subscription.id == id && subscription.moduleId == moduleId;
    });
}

void EventDispatcher::DropModule(int moduleId)
{
    std::erase_if(m_subscriptions,
                  [&](const Subscription& subscription) { return subscription.moduleId == moduleId; });
}

bool EventDispatcher::IsActive(uint64_t serial) const
{
    // Needs ascending serials. With 0, 2 and 5 in the list, a search for 3 stops at 5, which
    // differs, so 3 counts as dropped.
    const auto found = std::lower_bound(m_subscriptions.begin(), m_subscriptions.end(), serial,
                                        [](const Subscription& s, uint64_t wanted) { return s.serial < wanted; });
    return found != m_subscriptions.end() && found->serial == serial;
}

std::vector<Delivery> EventDispatcher::Deliver(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3)
{
    // Receivers may subscribe, unsubscribe or deliver further events: walk a snapshot.
    std::vector<Subscription> receivers;
    for (const Subscription& subscription : m_subscriptions)
        if (Matches(subscription.category, category) && Matches(subscription.id, id))
            receivers.push_back(subscription);

    std::vector<Delivery> deliveries;
    for (const Subscription& receiver : receivers) {
        if (!IsActive(receiver.serial))
            continue;
        SystemEvent event;
        event.category = category;
        event.id = id;
        event.param1 = p1;
        event.param2 = p2;
        event.param3 = p3;
        const Receiver receiving(m_receiving, receiver.moduleId);
        deliveries.push_back({receiver.moduleId, receiver.listener->OnEvent(&event)});
    }
    return deliveries;
}

std::vector<std::pair<int, int>> EventDispatcher::EventsOf(int moduleId) const
{
    std::vector<std::pair<int, int>> events;
    for (const Subscription& subscription : m_subscriptions)
        if (subscription.moduleId == moduleId)
            events.emplace_back(subscription.category, subscription.id);
    return events;
}

}  // namespace simhost
