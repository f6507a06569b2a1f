// Listener lists of the family event publishers.
//
//   class CMyPublisher : public IEventPublisher<IFooEvent> {
//       int AddListener(IFooEvent* l, int tag) override { return m_listeners.AddListener(l, tag); }
//       void RemoveListener(IFooEvent* l) override { m_listeners.RemoveListener(l); }
//       void OnSomething() { m_listeners.Publish(&IFooEvent::OnFoo, 42); }
//       CEventPublisherHelper<IFooEvent> m_listeners;
//   };
//
// Listeners are called in the order of their last AddListener. A listener may add or
// remove listeners (itself included) while it is being called: one removed before its
// turn is skipped, one added during a publication first hears the next one.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

// Root of the library's event interfaces.
class IEvent {
public:
    virtual int IsEnabled() = 0;

protected:
    ~IEvent() = default;
};

// How a listener joins a publisher: by its event-interface part, never by an untyped
// pointer, so a listener of the wrong kind cannot be registered.
template <class Event>
class IEventPublisher {
public:
    // Returns the number of listeners afterwards.
    virtual int AddListener(Event* listener, int tag) = 0;
    virtual void RemoveListener(Event* listener) = 0;

protected:
    ~IEventPublisher() = default;
};

template <class Event>
struct FamilyListenerEntry {
    Event* listener;  // borrowed: the listener's module outlives its registration
    int tag;          // kept for the caller; nothing reads it
};

template <class Event>
class CEventPublisherHelper {
public:
    // A listener already present moves to the end. A null listener is ignored.
    int AddListener(Event* listener, int tag)
    {
        if (listener != nullptr) {
            RemoveListener(listener);
            m_entries.push_back({listener, tag});
        }
        return static_cast<int>(m_entries.size());
    }

    void RemoveListener(Event* listener)
    {
        std::erase_if(m_entries, [listener](const FamilyListenerEntry<Event>& entry) {
            return entry.listener == listener;
        });
    }

    // Calls `operation` on every listener with `args`. An argument passed by value is
    // copied anew for each listener, so no listener sees another's changes.
    template <class... Params, class... Args>
    void Publish(void (Event::*operation)(Params...), const Args&... args) const
    {
        // The snapshot stays on the stack while the list is as short as it always is
        // (one listener per UI logic), so a publication allocates nothing.
        const size_t count = m_entries.size();
        std::array<Event*, kStackSnapshot> onStack;
        std::vector<Event*> onHeap(count > kStackSnapshot ? count : 0);
        Event** snapshot = count > kStackSnapshot ? onHeap.data() : onStack.data();
        for (size_t i = 0; i < count; ++i)
            snapshot[i] = m_entries[i].listener;
        for (size_t i = 0; i < count; ++i) {
            if (IsListening(snapshot[i]))
                (snapshot[i]->*operation)(args...);
        }
    }

private:
    static constexpr size_t kStackSnapshot = 16;

    bool IsListening(const Event* listener) const
    {
        return std::any_of(m_entries.begin(), m_entries.end(),
                           [listener](const FamilyListenerEntry<Event>& entry) { return entry.listener == listener; });
    }

    std::vector<FamilyListenerEntry<Event>> m_entries;
};
