// Event maps: how rows are subscribed and how an event walks them, then every class's
// map as the host sees it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "HostEvents.h"
#include "ModuleCatalogue.h"
#include "frame/Module.h"
#include "support/FakeHost.h"

namespace kinhall::testing {
namespace {

using ::testing::ElementsAreArray;

std::vector<EventKey> Keys(const std::vector<Subscription>& subscriptions)
{
    std::vector<EventKey> keys;
    for (const Subscription& s : subscriptions)
        keys.emplace_back(s.category, s.id);
    return keys;
}

// A module whose handlers record that they ran and answer what the test set. Its map
// uses the wildcards and has a row after the end row, which must never be reached.
class IProbe : public IModule {
public:
    virtual ~IProbe() = default;
};

class ProbeModule final : public kinhall::Module<ProbeModule, IProbe> {
public:
    std::array<int, 4> answers {};
    std::vector<int> ran;

private:
    int Answer(int row)
    {
        ran.push_back(row);
        return answers[static_cast<size_t>(row)];
    }
    int Exact(SystemEvent*) { return Answer(0); }
    int AnyId(SystemEvent*) { return Answer(1); }
    int AnyCategory(SystemEvent*) { return Answer(2); }
    int Other(SystemEvent*) { return Answer(3); }
    int PastTheEnd(SystemEvent*) { return Answer(0); }

public:
    static constexpr EventMapEntry<ProbeModule> kEventMap[] = {
        {{10, 1}, &ProbeModule::Exact},
        {{10, host_events::kAny}, &ProbeModule::AnyId},
        {{host_events::kAny, 1}, &ProbeModule::AnyCategory},
        {{20, 2}, &ProbeModule::Other},
        {},
        {{10, 1}, &ProbeModule::PastTheEnd},
        {},
    };
};

// What the module base asks of a map while compiling: its last row is the empty row.
struct MapRows {
    int Handle(SystemEvent*) { return 0; }
};
constexpr HostEvent kMapped = host_events::kShutdown;
constexpr EventMapEntry<MapRows> kEnded[] = {{kMapped, &MapRows::Handle}, {}};
constexpr EventMapEntry<MapRows> kOnlyTheEndRow[] = {{}};
constexpr EventMapEntry<MapRows> kEndedTooEarly[] = {{}, {kMapped, &MapRows::Handle}};
constexpr EventMapEntry<MapRows> kLastRowWithoutHandler[] = {{kMapped, &MapRows::Handle}, {kMapped, nullptr}};
static_assert(EndsWithEmptyRow(kEnded));
static_assert(EndsWithEmptyRow(kOnlyTheEndRow));
static_assert(!EndsWithEmptyRow(kEndedTooEarly));
static_assert(!EndsWithEmptyRow(kLastRowWithoutHandler), "an end row is empty, not only without handler");

TEST(EventMapWalk, TriesMatchingRowsInOrderAndStopsAtOneOrTwo)
{
    struct Case {
        int category;
        int id;
        std::array<int, 4> answers;
        std::vector<int> ran;
        int result;
    };
    const Case cases[] = {
        {10, 1, {0, 0, 0, 0}, {0, 1, 2}, 0},
        {10, 1, {0, 0, 5, 0}, {0, 1, 2}, 5},   // the last handler's answer stands
        {10, 1, {5, 3, 0, 0}, {0, 1, 2}, 0},   // ... even after others answered more
        {10, 1, {0, 1, 0, 0}, {0, 1}, 1},
        {10, 1, {2, 0, 0, 0}, {0}, 2},
        {10, 1, {-1, 0, 2, 0}, {0, 1, 2}, 2},
        {10, 9, {0, 7, 0, 0}, {1}, 7},         // id 0 in a row matches any id
        {30, 1, {0, 0, 4, 0}, {2}, 4},         // category 0 matches any category
        {20, 2, {0, 0, 0, 6}, {3}, 6},
        {20, 3, {9, 9, 9, 9}, {}, 0},          // nothing matches
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "event (" << c.category << ", " << c.id << ") answers "
                                          << ::testing::PrintToString(c.answers));
        ProbeModule probe;
        probe.answers = c.answers;
        SystemEvent event;
        event.category = c.category;
        event.id = c.id;
        EXPECT_EQ(probe.OnEvent(&event), c.result);
        EXPECT_EQ(probe.ran, c.ran);
    }
}

TEST(EventMapWalk, SubscribesAndUnsubscribesEveryRowUpToTheEndRow)
{
    ProbeModule probe;
    probe.Init(nullptr, nullptr);
    probe.SetId(7);
    RecordingDispatcher dispatcher;
    EXPECT_EQ(probe.RegisterEvents(&dispatcher), 0);
    EXPECT_EQ(probe.UnregisterEvents(&dispatcher), 0);
    const std::vector<EventKey> rows = {{10, 1}, {10, 0}, {0, 1}, {20, 2}};
    EXPECT_EQ(Keys(dispatcher.subscriptions), rows);
    EXPECT_EQ(Keys(dispatcher.unsubscriptions), rows);
}

// Every class's map, row for row, subscribed under the module's id with the module as
// listener; before the host gives an id, every row goes under -1.
TEST(EventMaps, EachClassSubscribesItsRowsInOrder)
{
    constexpr int kHostId = 30;
    for (const ModuleClassEntry& entry : ModuleCatalogue()) {
        SCOPED_TRACE(entry.factoryName);
        IModule* module = entry.factory(nullptr, nullptr, entry.moduleName);
        auto* listener = dynamic_cast<IEventListener*>(module);
        ASSERT_NE(listener, nullptr);

        RecordingDispatcher withoutId;
        EXPECT_EQ(listener->RegisterEvents(&withoutId), 0);
        EXPECT_THAT(Keys(withoutId.subscriptions), ElementsAreArray(entry.rows));
        for (const Subscription& s : withoutId.subscriptions)
            EXPECT_EQ(s.moduleId, -1);

        module->SetId(kHostId);
        RecordingDispatcher dispatcher;
        EXPECT_EQ(listener->RegisterEvents(&dispatcher), 0);
        EXPECT_EQ(listener->UnregisterEvents(&dispatcher), 0);
        EXPECT_THAT(Keys(dispatcher.subscriptions), ElementsAreArray(entry.rows));
        EXPECT_THAT(Keys(dispatcher.unsubscriptions), ElementsAreArray(entry.rows));
        for (const Subscription& s : dispatcher.subscriptions) {
            EXPECT_EQ(s.moduleId, kHostId);
            EXPECT_EQ(s.listener, listener);
        }
        for (const Subscription& s : dispatcher.unsubscriptions)
            EXPECT_EQ(s.moduleId, kHostId);
        module->Destroy();
    }
}

TEST(EventMaps, FamilyDataModuleAnswersNoEvent)
{
    IModule* family = CreateFamily(nullptr, nullptr, module_names::kFamily);
    auto* listener = dynamic_cast<IEventListener*>(family);
    using namespace host_events;
    for (const HostEvent& key : {kAllModulesCreated, kShutdown, kProtocolMessage, kLeftFamily, HostEvent {}}) {
        SystemEvent event;
        event.category = key.category;
        event.id = key.id;
        EXPECT_EQ(listener->OnEvent(&event), 0);
    }
    family->Destroy();
}

// The few handlers whose answer is not 0 tell the host they took the event.
TEST(EventMaps, HandlersThatTakeTheirEvent)
{
    constexpr intptr_t kJadeExchangeQuestion = 22247;
    using namespace host_events;
    struct Case {
        Factory factory;
        HostEvent event;
        intptr_t param1;
        int result;
    };
    const Case cases[] = {
        {CreateFamilyFinanceUILogic, kMessageBoxAnswered, kJadeExchangeQuestion, 1},
        {CreateFamilyFinanceUILogic, kMessageBoxAnswered, kJadeExchangeQuestion + 1, 0},
        {CreateFamilyFinanceUILogic, kMessageBoxAnswered, 0, 0},
        {CreateFamilyStarUILogic, kOpenStarPortraitDialog, 0, 1},
        {CreateFamilyStarUILogic, kOpenStarSpeechDialog, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.event.category << ", " << c.event.id << ") param1 "
                                          << c.param1);
        IModule* module = c.factory(nullptr, nullptr, "");
        SystemEvent event;
        event.category = c.event.category;
        event.id = c.event.id;
        event.param1 = c.param1;
        event.param2 = 1;
        EXPECT_EQ(dynamic_cast<IEventListener*>(module)->OnEvent(&event), c.result);
        module->Destroy();
    }
}

}  // namespace
}  // namespace kinhall::testing
