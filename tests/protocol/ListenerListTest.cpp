// CEventPublisherHelper: order, re-adding, and listeners that come and go mid-publication.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "protocol/EventPublisher.h"

namespace {

// These tests pin down how the listener list behaves, above all when it changes while an event is
// being published. Small listeners write their name and the published value into one shared log,
// then may run an action that adds or removes listeners in the middle of the publication. Each
// test compares the log of one or two publications with the expected order. The second publication
// shows what the change left behind.
class IPingEvent : public IEvent {
public:
    virtual void OnPing(int value) = 0;

protected:
    ~IPingEvent() = default;
};

using PingList = CEventPublisherHelper<IPingEvent>;

// Writes its name and the value into a shared log, then runs its action, if any.
class Pinged : public IPingEvent {
public:
    Pinged(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    int IsEnabled() override { return 1; }
    void OnPing(int value) override
    {
        // Logging comes before the action, so a call is recorded even if the action then removes
        // this listener.
        m_log.push_back(m_name + std::to_string(value));
        if (action) {
            const std::function<void()> run = action;  // the action may replace itself
            run();
        }
    }

    std::function<void()> action;

private:
    std::string m_name;
    // A reference to the fixture's log, which must outlive the listener.
    std::vector<std::string>& m_log;
};

class ListenerListTest : public ::testing::Test {
protected:
    // Clears the log first, so the result holds this publication only. It returns a copy, which a
    // later Ping cannot change.
    std::vector<std::string> Ping(int value)
    {
        log.clear();
        list.Publish(&IPingEvent::OnPing, value);
        return log;
    }

    using Log = std::vector<std::string>;

    // Declared before the listeners because they bind a reference to it.
    Log log;
    PingList list;
    Pinged a {"A", log};
    Pinged b {"B", log};
    Pinged c {"C", log};
};

TEST_F(ListenerListTest, ListenersHearInRegistrationOrder)
{
    // The return value is the number of listeners after the call.
    EXPECT_EQ(list.AddListener(&a, 0), 1);
    EXPECT_EQ(list.AddListener(&b, 0), 2);
    EXPECT_EQ(list.AddListener(&c, 0), 3);

    EXPECT_EQ(Ping(1), (Log{"A1", "B1", "C1"}));
}

TEST_F(ListenerListTest, ReAddingMovesAListenerToTheEnd)
{
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);

    // The count stays at 2, so the old entry is replaced and not doubled.
    EXPECT_EQ(list.AddListener(&a, 5), 2);
    EXPECT_EQ(Ping(1), (Log{"B1", "A1"}));
}

TEST_F(ListenerListTest, RemovingAnAbsentOrNullListenerChangesNothing)
{
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);

    list.RemoveListener(&c);
    list.RemoveListener(nullptr);
    // Adding null is ignored, but the current count still comes back.
    EXPECT_EQ(list.AddListener(nullptr, 0), 2);

    EXPECT_EQ(Ping(1), (Log{"A1", "B1"}));
}

TEST_F(ListenerListTest, ListenerRemovedBeforeItsTurnIsSkipped)
{
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    list.AddListener(&c, 0);
    // A is called first, so B is still waiting when it is removed. The action stays set, and in
    // the second publication it removes a B that is already gone.
    a.action = [&] { list.RemoveListener(&b); };

    EXPECT_EQ(Ping(1), (Log{"A1", "C1"}));
    EXPECT_EQ(Ping(2), (Log{"A2", "C2"}));
}

TEST_F(ListenerListTest, ListenerMayRemoveItselfWhileCalled)
{
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    // B must still hear the first value: removing the current entry may not make the walk skip the
    // one after it.
    a.action = [&] { list.RemoveListener(&a); };

    EXPECT_EQ(Ping(1), (Log{"A1", "B1"}));
    EXPECT_EQ(Ping(2), (Log{"B2"}));
}

TEST_F(ListenerListTest, ListenerRemovedAndAddedAgainHearsAtItsOldPlace)
{
    list.AddListener(&a, 0);
    list.AddListener(&b, 0);
    list.AddListener(&c, 0);
    // B is back in the list before its turn, so the running publication calls it between A and C.
    // The next one uses the new order, with B last.
    a.action = [&] {
        list.RemoveListener(&b);
        list.AddListener(&b, 0);
        // Without this reset the second publication would remove and add B again.
        a.action = nullptr;
    };

    EXPECT_EQ(Ping(1), (Log{"A1", "B1", "C1"}));
    EXPECT_EQ(Ping(2), (Log{"A2", "C2", "B2"}));
}

TEST_F(ListenerListTest, ListenerAddedDuringPublicationHearsFromTheNextOne)
{
    list.AddListener(&a, 0);
    // B is appended while the walk is on A, the last entry at the start. It must not be reached
    // until the second publication.
    a.action = [&] {
        list.AddListener(&b, 0);
        a.action = nullptr;
    };

    EXPECT_EQ(Ping(1), (Log{"A1"}));
    EXPECT_EQ(Ping(2), (Log{"A2", "B2"}));
}

}  // namespace
