// How the host's calls nest (frame/Entries.h): with small listener modules, a recording
// dispatcher and a Lua state of their own, every kind of call of the host is made at the
// outermost level and from inside each other kind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <lua.hpp>

#include "HostEvents.h"
#include "frame/Entries.h"
#include "frame/Module.h"
#include "host/Scene.h"
#include "support/FakeHost.h"

namespace kinhall::testing {
namespace {

using ::testing::ElementsAre;
using Journal = std::vector<std::string>;

constexpr HostEvent kPlain {9000, 1};
constexpr HostEvent kOther {9000, 2};
constexpr HostEvent kRaisedOnly {9000, 3};

// What a listener's handler answers: no 1 or 2, which would end the walk of its map.
constexpr int kHeard = 5;

class IListener : public IModule {
public:
    virtual ~IListener() = default;
};

// A module that writes each event it hears into the journal, then does what the test set
// for it.
class Listener final : public kinhall::Module<Listener, IListener> {
public:
    Listener(std::string name, Journal& journal) : m_name(std::move(name)), m_journal(journal) {}

    std::function<void(const SystemEvent&)> onEvent;

    void RaiseNow(HostEvent event) { Raise(event); }

private:
    int Hear(SystemEvent* event)
    {
        m_journal.push_back(m_name + " hears " + std::to_string(event->category) + "/" + std::to_string(event->id));
        if (onEvent)
            onEvent(*event);
        return kHeard;
    }

public:
    static constexpr EventMapEntry<Listener> kEventMap[] = {
        {kPlain, &Listener::Hear},
        {kOther, &Listener::Hear},
        {host_events::kProtocolMessage, &Listener::Hear},
        {host_events::kFamilyUICommand, &Listener::Hear},
        {host_events::kMapEntered, &Listener::Hear},
        {host_events::kMapChanged, &Listener::Hear},
        {host_events::kEnterFamilyTerritory, &Listener::Hear},
        {host_events::kPlaceSceneActor, &Listener::Hear},
        {},
    };

private:
    std::string m_name;
    Journal& m_journal;
};

// A listener for the events only the library raises.
class RaisedListener final : public kinhall::Module<RaisedListener, IListener> {
public:
    std::function<void()> onEvent;

private:
    int Hear(SystemEvent*)
    {
        onEvent();
        return kHeard;
    }

public:
    static constexpr EventMapEntry<RaisedListener> kEventMap[] = {{kRaisedOnly, &RaisedListener::Hear}, {}};
};

// The module manager of a game client: what a module posts reaches the subscribed modules
// at once.
class DeliveringManager : public Neutral<IModuleManager> {
public:
    explicit DeliveringManager(RecordingDispatcher& dispatcher) : m_dispatcher(dispatcher) {}

    int PostEvent(int, int category, int id, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t) override
    {
        SystemEvent event;
        event.category = category;
        event.id = id;
        event.param1 = p1;
        event.param2 = p2;
        event.param3 = p3;
        m_dispatcher.Deliver(event);
        return 0;
    }

private:
    RecordingDispatcher& m_dispatcher;
};

SystemEvent EventOf(HostEvent pair, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0)
{
    SystemEvent event;
    event.category = pair.category;
    event.id = pair.id;
    event.param1 = p1;
    event.param2 = p2;
    event.param3 = p3;
    return event;
}

// Freed memory is overwritten and not handed out again while the state lives, so that a
// Lua thread used after the script let it go does not go on working by chance.
class ScribblingHeap {
public:
    ~ScribblingHeap()
    {
        for (void* block : m_freed)
            std::free(block);
    }

    static void* Allocate(void* heap, void* block, size_t oldSize, size_t newSize)
    {
        constexpr int kScribble = 0xdd;
        if (newSize != 0)
            return std::realloc(block, newSize);
        if (block != nullptr) {
            std::memset(block, kScribble, oldSize);
            static_cast<ScribblingHeap*>(heap)->m_freed.push_back(block);
        }
        return nullptr;
    }

private:
    std::vector<void*> m_freed;
};

using LuaState = std::unique_ptr<lua_State, decltype(&lua_close)>;

LuaState NewLuaState(ScribblingHeap& heap)
{
    LuaState state(lua_newstate(&ScribblingHeap::Allocate, &heap), &lua_close);
    luaL_openlibs(state.get());
    return state;
}

void RunChunk(lua_State* state, const char* chunk)
{
    ASSERT_EQ(luaL_dostring(state, chunk), 0) << lua_tostring(state, -1);
}

// The kinds of call the host makes into the library.
enum class Call { Event, Change, Script, Hook, Query };

const char* NameOf(Call call)
{
    switch (call) {
    case Call::Event: return "an event";
    case Call::Change: return "a frame's change";
    case Call::Script: return "a script function";
    case Call::Hook: return "a hook";
    case Call::Query: return "a query";
    }
    return "";
}

class EntriesTest : public ::testing::Test {
protected:
    EntriesTest()
    {
        current = this;
        kernel.manager = &manager;
        listener.Init(&kernel, nullptr);
        lua_register(lua.get(), "run", &kinhall::ScriptChange<&RunScript>);
    }
    ~EntriesTest() override { current = nullptr; }

    void Log(std::string line) { journal.push_back(std::move(line)); }

    // Makes a call of the kind whose work is `work`; true when the call answered as the
    // work itself does, that is when the work was done at once.
    bool Make(Call call, std::function<void()> work)
    {
        const auto index = static_cast<int32_t>(m_works.size());
        m_works.push_back(std::move(work));
        switch (call) {
        case Call::Event: {
            listener.onEvent = [this](const SystemEvent& event) { m_works.at(static_cast<size_t>(event.param1))(); };
            SystemEvent event = EventOf(kPlain, index);
            return listener.OnEvent(&event) == kHeard;
        }
        case Call::Change: return Entries::Change(nullptr, [this, index] { m_works.at(static_cast<size_t>(index))(); });
        case Call::Script: {
            lua_getglobal(lua.get(), "run");
            lua_pushinteger(lua.get(), index);
            lua_call(lua.get(), 1, 1);
            const bool answered = lua_toboolean(lua.get(), -1) != 0;
            lua_pop(lua.get(), 1);
            return answered;
        }
        case Call::Hook: {
            ListRowClicked record {};
            record.rowIndex = index;
            const int answer = kinhall::HookChange<HookListRowClick, &RunHook>(&record, nullptr);
            // The host's record lives only for its call.
            record.rowIndex = -1;
            return answer == 1;
        }
        case Call::Query: return Entries::Answer([this, index] {
            m_works.at(static_cast<size_t>(index))();
            return true;
        });
        }
        return false;
    }

    Journal journal;
    RecordingDispatcher dispatcher;
    DeliveringManager manager {dispatcher};
    FakeKernel kernel;
    Listener listener {"listener", journal};
    ScribblingHeap heap;
    LuaState lua = NewLuaState(heap);

private:
    // Answers one result, true, when it ran.
    static int RunScript(lua_State* state)
    {
        current->m_works.at(static_cast<size_t>(lua_tointeger(state, 1)))();
        lua_pushboolean(state, 1);
        return 1;
    }

    static int RunHook(void* record, void*)
    {
        current->m_works.at(static_cast<size_t>(static_cast<ListRowClicked*>(record)->rowIndex))();
        return 1;
    }

    static EntriesTest* current;
    // A deque: a work adds works while it runs.
    std::deque<std::function<void()>> m_works;
};

EntriesTest* EntriesTest::current = nullptr;

constexpr char kHeardPlain[] = "listener hears 9000/1";

constexpr Call kChanges[] = {Call::Event, Call::Change, Call::Script, Call::Hook};
constexpr Call kOuterCalls[] = {Call::Event, Call::Change, Call::Script, Call::Hook, Call::Query};

// The journal of a call's work: an event's starts with the listener hearing it.
void AddWork(Journal& journal, Call call, const char* line)
{
    if (call == Call::Event)
        journal.push_back(kHeardPlain);
    journal.push_back(line);
}

TEST_F(EntriesTest, AtTheOutermostLevelEveryCallRunsAtOnce)
{
    for (const Call call : kOuterCalls) {
        SCOPED_TRACE(NameOf(call));
        journal.clear();
        EXPECT_TRUE(Make(call, [this] { Log("work"); }));
        Journal expected;
        AddWork(expected, call, "work");
        EXPECT_EQ(journal, expected);
    }
}

// Kept changes run when the outer call ends, in the order they came, each as a call of
// its own: what one asks for in turn comes behind the rest.
TEST_F(EntriesTest, NestedChangesRunInOrderAfterTheOuterCall)
{
    for (const Call outer : kOuterCalls) {
        for (const Call nested : kChanges) {
            SCOPED_TRACE(::testing::Message() << NameOf(nested) << " inside " << NameOf(outer));
            journal.clear();
            std::vector<bool> answered;
            Make(outer, [this, nested, &answered] {
                Log("outer begins");
                answered.push_back(Make(nested, [this, nested, &answered] {
                    Log("first");
                    answered.push_back(Make(nested, [this] { Log("first's own"); }));
                }));
                answered.push_back(Make(nested, [this] { Log("second"); }));
                Log("outer ends");
            });
            Journal expected;
            AddWork(expected, outer, "outer begins");
            expected.push_back("outer ends");
            AddWork(expected, nested, "first");
            AddWork(expected, nested, "second");
            AddWork(expected, nested, "first's own");
            EXPECT_EQ(journal, expected);
            EXPECT_EQ(answered, std::vector<bool>(3, false)) << "a kept call answers as nothing done";
        }
    }
}

// A query answers at once, also right after a change kept in the same call: it sees the
// state before the change.
TEST_F(EntriesTest, AQueryAfterAKeptChangeSeesTheStateBeforeIt)
{
    int value = 0;
    std::vector<int> seen;
    Make(Call::Change, [&] {
        Make(Call::Script, [&] { value = 1; });
        seen.push_back(Entries::Answer([&] { return value; }));
    });
    seen.push_back(value);
    EXPECT_EQ(seen, (std::vector<int> {0, 1}));
}

// What a kept event points to is the library's own copy: the host's buffer may change or
// go once its call returns.
TEST_F(EntriesTest, AKeptEventOwnsACopyOfWhatItPointsTo)
{
    struct Case {
        const char* what;
        HostEvent event;
        int param;    // the word that points
        size_t size;  // the bytes it points to (a text reads to its end)
    };
    const Case cases[] = {
        {"a protocol message, param3 its length", host_events::kProtocolMessage, 2, 7},
        {"a protocol message of no bytes", host_events::kProtocolMessage, 2, 0},
        {"a UI command's text", host_events::kFamilyUICommand, 3, 0},
        {"an entered map's record", host_events::kMapEntered, 1, sizeof(EnteredMapRecord)},
        {"a changed map's record", host_events::kMapChanged, 1, sizeof(ChangedMapRecord)},
        {"the territory's family id", host_events::kEnterFamilyTerritory, 1, sizeof(uint64_t)},
        {"a scene actor's spawn record", host_events::kPlaceSceneActor, 2, sizeof(ActorSpawnRecord)},
    };
    constexpr intptr_t kPlainWord = 4242;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool text = c.event == host_events::kFamilyUICommand;
        const bool withLength = c.event == host_events::kProtocolMessage;
        // Patterned bytes with a zero inside, the text without one; exactly the size given,
        // so that a read past it shows.
        std::string sent = text ? std::string("moonwell") : std::string(c.size, '\0');
        for (size_t i = 0; !text && i < sent.size(); ++i)
            sent[i] = static_cast<char>(i % 2 == 0 ? i % 251 + 1 : 0);
        auto buffer = std::make_unique<char[]>(sent.size() + (text ? 1 : 0));
        std::memcpy(buffer.get(), sent.c_str(), sent.size() + (text ? 1 : 0));

        std::string received;
        std::vector<intptr_t> words;
        listener.onEvent = [&](const SystemEvent& event) {
            const intptr_t pointing[] = {event.param1, event.param2, event.param3};
            const auto* pointed = reinterpret_cast<const char*>(pointing[c.param - 1]);
            received.assign(pointed, text ? std::strlen(pointed) : c.size);
            for (int param = 1; param <= 3; ++param)
                if (param != c.param)
                    words.push_back(pointing[param - 1]);
        };
        intptr_t params[] = {kPlainWord, kPlainWord, kPlainWord};
        params[c.param - 1] = reinterpret_cast<intptr_t>(buffer.get());
        if (withLength)
            params[2] = static_cast<intptr_t>(c.size);
        Make(Call::Change, [&] {
            SystemEvent event = EventOf(c.event, params[0], params[1], params[2]);
            EXPECT_EQ(listener.OnEvent(&event), 0) << "kept";
            std::memset(buffer.get(), 'x', sent.size());
            buffer.reset();
        });
        EXPECT_EQ(received, sent);
        EXPECT_EQ(words, (std::vector<intptr_t> {kPlainWord, withLength ? static_cast<intptr_t>(c.size) : kPlainWord}));
    }
}

TEST_F(EntriesTest, AKeptEventWithANullPointerStaysNull)
{
    std::vector<intptr_t> pointers;
    listener.onEvent = [&](const SystemEvent& event) { pointers.push_back(event.param2); };
    Make(Call::Change, [&] {
        SystemEvent event = EventOf(host_events::kProtocolMessage, 0, 0, 5);
        listener.OnEvent(&event);
    });
    EXPECT_EQ(pointers, std::vector<intptr_t> {0});
}

class TwoListeners : public EntriesTest {
protected:
    TwoListeners()
    {
        first.RegisterEvents(&dispatcher);
        second.RegisterEvents(&dispatcher);
        first.onEvent = [this](const SystemEvent& event) {
            if (event.id == kPlain.id && onFirstHearingPlain)
                onFirstHearingPlain();
        };
    }

    void Deliver(HostEvent pair)
    {
        SystemEvent event = EventOf(pair);
        dispatcher.Deliver(event);
    }

    Listener first {"first", journal};
    Listener second {"second", journal};
    std::function<void()> onFirstHearingPlain;
};

// One host event to two modules is one delivery: what the first asked for waits until the
// second had the event too.
TEST_F(TwoListeners, TheSecondHearsTheOuterEventBeforeWhatTheFirstAskedFor)
{
    onFirstHearingPlain = [this] {
        Deliver(kOther);
        Entries::Change(nullptr, [this] { Log("first's change"); });
    };
    Deliver(kPlain);
    EXPECT_THAT(journal, ElementsAre("first hears 9000/1", "second hears 9000/1", "first hears 9000/2",
                                     "second hears 9000/2", "first's change"));
}

TEST_F(TwoListeners, AModuleThatLeavesDuringTheDeliveryHoldsNothingUp)
{
    onFirstHearingPlain = [this] {
        second.UnregisterEvents(&dispatcher);
        Entries::Change(nullptr, [this] { Log("first's change"); });
        Log("first's call ends");
    };
    Deliver(kPlain);
    EXPECT_THAT(journal, ElementsAre("first hears 9000/1", "first's call ends", "first's change"));
}

// Any other call of the host at the outermost level ends a delivery: a frame between the
// two modules' shares makes the second share a delivery of its own, which the first module
// has yet to take. What the second module asks for waits for the end of the delivery it
// belongs to.
TEST_F(TwoListeners, AFrameBetweenTheModulesOfADeliveryEndsIt)
{
    const struct {
        bool frameBetween;
        std::vector<std::string> journal;
    } cases[] = {
        {false,
         {"first hears 9000/1", "second hears 9000/1", "second's change", "second's share ends", "the next frame"}},
        {true,
         {"first hears 9000/1", "a frame", "second hears 9000/1", "second's share ends", "second's change",
          "the next frame"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.frameBetween ? "a frame between" : "the shares one after the other");
        journal.clear();
        const auto log = [this](const char* line) { return [this, line] { Log(line); }; };
        second.onEvent = [&](const SystemEvent&) { Entries::Change(nullptr, log("second's change")); };

        SystemEvent event = EventOf(kPlain);
        first.OnEvent(&event);
        if (test.frameBetween)
            Entries::Change(nullptr, log("a frame"));
        second.OnEvent(&event);
        Log("second's share ends");
        Entries::Change(nullptr, log("the next frame"));
        EXPECT_EQ(journal, test.journal);
    }
}

// An event the library raises reaches its modules inside the call that raised it; what
// their handlers ask for is kept like any nested change.
TEST_F(TwoListeners, ARaisedEventIsHandledAtOnce)
{
    RaisedListener raised;
    raised.RegisterEvents(&dispatcher);
    raised.onEvent = [this] {
        Log("the raised event handled");
        Entries::Change(nullptr, [this] { Log("its handler's change"); });
    };
    first.Init(&kernel, nullptr);
    onFirstHearingPlain = [this] {
        first.RaiseNow(kRaisedOnly);
        Log("first's call ends");
    };
    Deliver(kPlain);
    EXPECT_THAT(journal, ElementsAre("first hears 9000/1", "the raised event handled", "first's call ends",
                                     "second hears 9000/1", "its handler's change"));
}

TEST_F(EntriesTest, AModuleThatEndsDropsWhatWasKeptForIt)
{
    auto ending = std::make_unique<Listener>("ending", journal);
    Make(Call::Change, [&] {
        SystemEvent event = EventOf(kPlain);
        ending->OnEvent(&event);
        Entries::Change(ending.get(), [this] { Log("the ending module's frame"); });
        Entries::Change(nullptr, [this] { Log("a change of nobody's"); });
        ending.reset();
    });
    EXPECT_THAT(journal, ElementsAre("a change of nobody's"));
}

// The script function the tests call: writes what it was given into the journal and
// answers two results.
Journal* g_scriptJournal = nullptr;

int RecordArguments(lua_State* state)
{
    std::string line;
    for (int index = 1; index <= lua_gettop(state); ++index) {
        switch (lua_type(state, index)) {
        case LUA_TNIL: line += "nil"; break;
        case LUA_TBOOLEAN: line += lua_toboolean(state, index) ? "true" : "false"; break;
        case LUA_TNUMBER: line += std::to_string(lua_tonumber(state, index)); break;
        case LUA_TSTRING: {
            size_t length = 0;
            const char* text = lua_tolstring(state, index, &length);
            line += "'" + std::string(text, length) + "'";
            break;
        }
        case LUA_TTABLE:
            lua_getglobal(state, "given");
            line += lua_rawequal(state, index, -1) ? "the table given" : "another table";
            lua_getfield(state, index, "seen");
            line += std::string(" seen ") + (lua_isstring(state, -1) ? lua_tostring(state, -1) : "nothing");
            lua_pop(state, 2);
            break;
        default: line += lua_typename(state, lua_type(state, index)); break;
        }
        line += ";";
    }
    g_scriptJournal->push_back(line);
    lua_pushinteger(state, 1);
    lua_pushinteger(state, 2);
    return 2;
}

class KeptScriptCall : public EntriesTest {
protected:
    KeptScriptCall()
    {
        g_scriptJournal = &journal;
        lua_register(lua.get(), "record", &kinhall::ScriptChange<&RecordArguments>);
    }
    ~KeptScriptCall() override { g_scriptJournal = nullptr; }

    // Runs the chunk inside a call of the host's, then gives the global `answers`.
    double AnswersOfNested(const char* chunk)
    {
        Make(Call::Change, [&] { RunChunk(lua.get(), chunk); });
        lua_getglobal(lua.get(), "answers");
        const double answers = lua_tonumber(lua.get(), -1);
        lua_pop(lua.get(), 1);
        return answers;
    }
};

TEST_F(KeptScriptCall, GetsTheSameArgumentsAndItsResultsGo)
{
    const int top = lua_gettop(lua.get());
    const double answers = AnswersOfNested(
        "given = {}\n"
        "answers = select('#', record(1.5, 'a\\0b', nil, true, false, given, -7, nil))\n"
        "given.seen = 'after the call'\n");
    EXPECT_EQ(answers, 0) << "a kept call answers nothing";
    using namespace std::string_literals;
    EXPECT_THAT(journal,
                ElementsAre("1.500000;'a\0b';nil;true;false;the table given seen after the call;-7.000000;nil;"s));
    EXPECT_EQ(lua_gettop(lua.get()), top) << "the kept call's results are dropped";

    journal.clear();
    RunChunk(lua.get(), "answers = select('#', record('now'))");
    lua_getglobal(lua.get(), "answers");
    EXPECT_EQ(lua_tonumber(lua.get(), -1), 2) << "at the outermost level the results come back";
    EXPECT_THAT(journal, ElementsAre("'now';"));
}

// The coroutine that asked is gone when the call is made: the call has a thread of its own.
TEST_F(KeptScriptCall, OutlivesTheCoroutineThatAskedForIt)
{
    const double answers = AnswersOfNested(
        "local asking = setmetatable({}, {__mode = 'k'})\n"
        "local function ask()\n"
        "    local co = coroutine.create(function() record('from a coroutine', {}) end)\n"
        "    asking[co] = true\n"
        "    assert(coroutine.resume(co))\n"
        "end\n"
        "ask()\n"
        "collectgarbage('collect')\n"
        "answers = next(asking) == nil and 1 or 0\n");
    ASSERT_EQ(answers, 1) << "the coroutine was collected before the outer call ended";
    EXPECT_THAT(journal, ElementsAre("'from a coroutine';another table seen nothing;"));
}

}  // namespace
}  // namespace kinhall::testing
