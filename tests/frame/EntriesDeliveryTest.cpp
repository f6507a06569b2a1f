// A host event that two modules subscribe to is one delivery (frame/Entries.h), and any
// other call of the host at the outermost level ends it: a frame between the two modules'
// shares makes the second share a delivery of its own, which the first module has yet to
// take. What the second module asks for waits for the end of the delivery it belongs to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/Entries.h"
#include "frame/Module.h"
#include "support/FakeHost.h"

namespace kinhall::testing {
namespace {

using ::testing::ElementsAreArray;
using Journal = std::vector<std::string>;

constexpr HostEvent kShared {9100, 1};
constexpr int kHeard = 5;

class IListener : public IModule {
public:
    virtual ~IListener() = default;
};

class Listener final : public kinhall::Module<Listener, IListener> {
public:
    Listener(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}

    std::function<void()> onEvent;

private:
    int Hear(SystemEvent*)
    {
        m_journal.push_back(m_name + " hears");
        if (onEvent)
            onEvent();
        return kHeard;
    }

    std::string m_name;
    Journal& m_journal;

public:
    static constexpr EventMapEntry<Listener> kEventMap[] = {{kShared, &Listener::Hear}, {}};
};

TEST(EntriesDelivery, AFrameBetweenTheModulesOfADeliveryEndsIt)
{
    const struct {
        bool frameBetween;
        Journal journal;
    } cases[] = {
        {false, {"first hears", "second hears", "second's change", "second's share ends", "the next frame"}},
        {true,
         {"first hears", "a frame", "second hears", "second's share ends", "second's change", "the next frame"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.frameBetween ? "a frame between" : "the shares one after the other");
        Journal journal;
        const auto log = [&journal](const char* line) { return [&journal, line] { journal.push_back(line); }; };
        RecordingDispatcher dispatcher;
        Listener first {"first", journal};
        Listener second {"second", journal};
        first.RegisterEvents(&dispatcher);
        second.RegisterEvents(&dispatcher);
        second.onEvent = [&] { Entries::Change(nullptr, log("second's change")); };

        SystemEvent event {};
        event.category = kShared.category;
        event.id = kShared.id;
        first.OnEvent(&event);
        if (test.frameBetween)
            Entries::Change(nullptr, log("a frame"));
        second.OnEvent(&event);
        journal.push_back("second's share ends");
        Entries::Change(nullptr, log("the next frame"));
        EXPECT_THAT(journal, ElementsAreArray(test.journal));
    }
}

}  // namespace
}  // namespace kinhall::testing
