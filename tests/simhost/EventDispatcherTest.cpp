#include "EventDispatcher.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace simhost {
namespace {

// Writes its name into a shared journal for every event it is handed.
class JournalListener final : public IEventListener {
public:
    JournalListener(std::string name, std::vector<std::string>& journal) : m_name(std::move(name)), m_journal(journal)
    {
    }

    int RegisterEvents(IEventDispatcher*) override { return 0; }
    int UnregisterEvents(IEventDispatcher*) override { return 0; }
    int OnEvent(SystemEvent* event) override
    {
        m_journal.push_back(m_name + ":" + std::to_string(event->category) + "," + std::to_string(event->id));
        if (onEvent)
            onEvent(*event);
        return answer;
    }

    std::function<void(const SystemEvent&)> onEvent;
    int answer = 0;

private:
    std::string m_name;
    std::vector<std::string>& m_journal;
};

TEST(EventDispatcher, DeliversToMatchingSubscribersInSubscriptionOrder)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal), third("third", journal);
    EventDispatcher dispatcher;
    dispatcher.Subscribe(2, 1, 3, &third);
    dispatcher.Subscribe(2, 1, 1, &first);
    dispatcher.Subscribe(2700, 50, 2, &second);
    dispatcher.Subscribe(2, 0, 2, &second);
    third.answer = 7;

    const std::vector<Delivery> deliveries = dispatcher.Deliver(2, 1, 0, 0, 0);

    EXPECT_EQ(journal, (std::vector<std::string> {"third:2,1", "first:2,1", "second:2,1"}));
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_EQ(deliveries[0].moduleId, 3);
    EXPECT_EQ(deliveries[0].result, 7);
    EXPECT_EQ(deliveries[2].moduleId, 2);
    journal.clear();
    dispatcher.Deliver(2, 4, 0, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string> {"second:2,4"}));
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
    dispatcher.Subscribe(3900, 2, 1, &listener);
    dispatcher.Deliver(3900, 2, 22247, 1, -5);
    EXPECT_EQ(seen[0], 22247);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(seen[2], -5);
}

TEST(EventDispatcher, ASubscriberDroppedDuringDeliveryMissesTheEvent)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal), third("third", journal);
    EventDispatcher dispatcher;
    dispatcher.Subscribe(2, 4, 1, &first);
    dispatcher.Subscribe(2, 4, 2, &second);
    dispatcher.Subscribe(2, 4, 3, &third);
    first.onEvent = [&](const SystemEvent&) {
        dispatcher.DropModule(2);
        dispatcher.Subscribe(2, 4, 4, &first);
    };

    dispatcher.Deliver(2, 4, 0, 0, 0);

    // The subscription made meanwhile waits for the next event.
    EXPECT_EQ(journal, (std::vector<std::string> {"first:2,4", "third:2,4"}));
}

TEST(EventDispatcher, AnEventRaisedByAReceiverIsDeliveredBeforeTheWalkGoesOn)
{
    std::vector<std::string> journal;
    JournalListener main("main", journal), scene("scene", journal);
    EventDispatcher dispatcher;
    dispatcher.Subscribe(2700, 50, 1, &main);
    dispatcher.Subscribe(2700, 50, 2, &scene);
    dispatcher.Subscribe(4900, 5, 2, &scene);
    main.onEvent = [&](const SystemEvent& event) {
        if (event.category == 2700)
            dispatcher.Deliver(4900, 5, 0, 0, 0);
    };

    dispatcher.Deliver(2700, 50, 0, 0, 0);

    EXPECT_EQ(journal, (std::vector<std::string> {"main:2700,50", "scene:4900,5", "scene:2700,50"}));
}

TEST(EventDispatcher, UnsubscribeDropsOnlyThatModulesPair)
{
    std::vector<std::string> journal;
    JournalListener first("first", journal), second("second", journal);
    EventDispatcher dispatcher;
    dispatcher.Subscribe(2, 1, 1, &first);
    dispatcher.Subscribe(2, 4, 1, &first);
    dispatcher.Subscribe(2, 1, 2, &second);

    dispatcher.Unsubscribe(2, 1, 1);

    EXPECT_EQ(dispatcher.EventsOf(1), (std::vector<std::pair<int, int>> {{2, 4}}));
    EXPECT_EQ(dispatcher.EventsOf(2), (std::vector<std::pair<int, int>> {{2, 1}}));
    dispatcher.Deliver(2, 1, 0, 0, 0);
    EXPECT_EQ(journal, (std::vector<std::string> {"second:2,1"}));
}

}  // namespace
}  // namespace simhost
