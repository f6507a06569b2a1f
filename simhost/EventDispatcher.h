// The simulated client's event dispatcher: subscriptions kept in the order they were made;
// an event goes to every matching subscriber in that order, before Deliver returns. A 0
// in a subscription's category or id matches any. A subscription dropped while an event
// is being delivered does not receive it.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "kernel.h"

namespace simhost {

struct Delivery {
    int moduleId;
    int result;  // what the listener's OnEvent answered
};

class EventDispatcher final : public IEventDispatcher {
public:
    void Subscribe(int category, int id, int moduleId, IEventListener* listener) override;
    void Unsubscribe(int category, int id, int moduleId) override;

    // Drops whatever the module still has subscribed (a module that is ended).
    void DropModule(int moduleId);

    std::vector<Delivery> Deliver(int category, int id, intptr_t p1, intptr_t p2, intptr_t p3);

    // The module's subscribed (category, id) pairs, in subscription order.
    std::vector<std::pair<int, int>> EventsOf(int moduleId) const;

    // The module whose OnEvent runs now (the innermost one of nested deliveries); 0
    // outside every delivery.
    int Receiving() const { return m_receiving.empty() ? 0 : m_receiving.back(); }

private:
    struct Subscription {
        uint64_t serial;
        int category;
        int id;
        int moduleId;
        IEventListener* listener;
    };

    bool IsActive(uint64_t serial) const;

    std::vector<Subscription> m_subscriptions;  // ascending serials
    std::vector<int> m_receiving;
    uint64_t m_nextSerial = 0;
};

}  // namespace simhost
