/*
 * Pins down how the event dispatcher picks receivers, the order it calls them in, and what happens
 * when a receiver changes the subscriptions or raises another event in the middle of a delivery.
 * Two small wrappers split a named HostEvent into the category and id that the dispatcher takes.
 * The listeners of a test share one journal and append a line to it for each event they are
 * handed, so comparing the journal with an expected list checks receivers and call order together.
 */
#include "EventDispatcher.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "HostEvents.h"

namespace simhost {
namespace {

using namespace host_events;

// Every life-cycle event.
constexpr HostEvent kAnyLifeCycleEvent {category::kLifeCycle, kAny};

void Subscribe(EventDispatcher& dispatcher, HostEvent event, int moduleId, IEventListener* listener)
{
    dispatcher.Subscribe(event.category, event.id, moduleId, listener);
}

std::vector<Delivery> Deliver(EventDispatcher& dispatcher, HostEvent event, intptr_t p1 = 0, intptr_t p2 = 0,
                              intptr_t p3 = 0)
{
    return dispatcher.Deliver(event.category, event.id, p1, p2, p3);
}

// A journal line: the listener's name and the event it was handed.
std::string Entry(const std::string& name, HostEvent event)
{
    return name + ":" + std::to_string(event.category) + "," + std::to_string(event.id);
}

// Writes its name into a shared journal for every event it is handed.
class JournalListener final : public IEventListener {
public:
    JournalListener(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal)
    {
    }

    // The listener does not subscribe itself; each test does that through Subscribe, which lets it
    // choose the module id and the order.
    int RegisterEvents(IEventDispatcher*) override { return 0; }
    int UnregisterEvents(IEventDispatcher*) override { return 0; }
    int OnEvent(SystemEvent* event) override
    {
        // Written before onEvent runs, so an event raised from inside the callback lands in the
        // journal after the event that caused it.
        m_journal.push_back(Entry(m_name, {event->category, event->id}));
        if (onEvent)
            onEvent(*event);
        return answer;
    }

    std::function<void(const SystemEvent&)> onEvent;
    // Comes back to the caller as the result of this listener's Delivery.
    int answer = 0;

private:
    std::string m_name;
    // Held by reference, so the journal must be declared before the listeners that write to it.
    std::vector<std::string>& m_journal;
};

TEST(EventDispatcher, DeliversToMatchingSubscribersInSubscriptionOrder)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal), third("third", journal);
    EventDispatcher dispatcher;
    // Module 3 subscribes before module 1, so the expected order third, first, second follows from
    // the order of subscribing and not from the module ids.
    Subscribe(dispatcher, kAllModulesCreated, 3, &third);
    Subscribe(dispatcher, kAllModulesCreated, 1, &first);
    Subscribe(dispatcher, kProtocolMessage, 2, &second);
    // The wildcard id makes this one subscription match both kAllModulesCreated and kShutdown,
    // while the protocol message subscription above matches neither.
    Subscribe(dispatcher, kAnyLifeCycleEvent, 2, &second);
    third.answer = 7;

    const std::vector<Delivery> deliveries = Deliver(dispatcher, kAllModulesCreated);

    EXPECT_EQ(journal, (std::vector<std::string> {Entry("third", kAllModulesCreated), Entry("first", kAllModulesCreated),
                                                  Entry("second", kAllModulesCreated)}));
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_EQ(deliveries[0].moduleId, 3);
    EXPECT_EQ(deliveries[0].result, 7);
    EXPECT_EQ(deliveries[2].moduleId, 2);
    journal.clear();
    // Nobody subscribed to kShutdown by its exact id, so the wildcard subscription alone is
    // reached.
    Deliver(dispatcher, kShutdown);
    EXPECT_EQ(journal, (std::vector<std::string> {Entry("second", kShutdown)}));
}

TEST(EventDispatcher, PassesTheParameterWords)
{
    std::vector<std::string> journal;
    JournalListener listener("listener", journal);
    intptr_t seen[3] = {};
    listener.onEvent = [&](const SystemEvent& event) {
        seen[0] = event.param1;
        seen[1] = event.param2;
        seen[2] = event.param3;
    };
    EventDispatcher dispatcher;
    Subscribe(dispatcher, kMessageBoxAnswered, 1, &listener);
    // The negative third word shows that the sign survives the trip.
    Deliver(dispatcher, kMessageBoxAnswered, 22247, 1, -5);
    EXPECT_EQ(seen[0], 22247);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], -5);
}

TEST(EventDispatcher, ASubscriberDroppedDuringDeliveryMissesTheEvent)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal), third("third", journal);
    EventDispatcher dispatcher;
    Subscribe(dispatcher, kShutdown, 1, &first);
    Subscribe(dispatcher, kShutdown, 2, &second);
    Subscribe(dispatcher, kShutdown, 3, &third);
    // Both changes happen while the dispatcher is still walking the subscribers: module 2 has not
    // had its turn yet and must lose it. The new subscription reuses the same listener under
    // module 4, so if it were served too early the journal would hold a second line for "first".
    first.onEvent = [&](const SystemEvent&) {
        dispatcher.DropModule(2);
        Subscribe(dispatcher, kShutdown, 4, &first);
    };

    Deliver(dispatcher, kShutdown);

    // The subscription made meanwhile waits for the next event.
    EXPECT_EQ(journal, (std::vector<std::string> {Entry("first", kShutdown), Entry("third", kShutdown)}));
}

TEST(EventDispatcher, AnEventRaisedByAReceiverIsDeliveredBeforeTheWalkGoesOn)
{
    std::vector<std::string> journal;
    JournalListener main("main", journal), scene("scene", journal);
    EventDispatcher dispatcher;
    Subscribe(dispatcher, kProtocolMessage, 1, &main);
    Subscribe(dispatcher, kProtocolMessage, 2, &scene);
    Subscribe(dispatcher, kLeftFamily, 2, &scene);
    // The nested delivery runs to its end inside main's turn. The scene therefore sees kLeftFamily
    // before kProtocolMessage, although the protocol message was raised first.
    main.onEvent = [&](const SystemEvent& event) {
        if (event.category == kProtocolMessage.category)
            Deliver(dispatcher, kLeftFamily);
    };

    Deliver(dispatcher, kProtocolMessage);

    EXPECT_EQ(journal, (std::vector<std::string> {Entry("main", kProtocolMessage), Entry("scene", kLeftFamily),
                                                  Entry("scene", kProtocolMessage)}));
}

TEST(EventDispatcher, UnsubscribeDropsOnlyThatModulesPair)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal);
    EventDispatcher dispatcher;
    Subscribe(dispatcher, kAllModulesCreated, 1, &first);
    Subscribe(dispatcher, kShutdown, 1, &first);
    Subscribe(dispatcher, kAllModulesCreated, 2, &second);

    // A subscription is identified by event and module together: module 1 keeps its other event,
    // and module 2 keeps the very event that module 1 gives up.
    dispatcher.Unsubscribe(kAllModulesCreated.category, kAllModulesCreated.id, 1);

    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(dispatcher.EventsOf(1), (Pairs {{kShutdown.category, kShutdown.id}}));
    EXPECT_EQ(dispatcher.EventsOf(2), (Pairs {{kAllModulesCreated.category, kAllModulesCreated.id}}));
    Deliver(dispatcher, kAllModulesCreated);
    EXPECT_EQ(journal, (std::vector<std::string> {Entry("second", kAllModulesCreated)}));
}

}  // namespace
}  // namespace simhost
