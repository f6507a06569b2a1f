/*
 * Exercises the simulated host as a whole: the life of the library's modules, the services they
 * find by name, the events, and the traffic with Lua. Each test builds its own host, acts on it as
 * a module or a scenario would, and then looks at what the host recorded, at the Lua state or at
 * the collected errors. The host's services answer without Start, but whatever needs one of the
 * library's modules must call Start first. Taking the records empties them, so a test sees only
 * what came after its last take.
 */
#include "SimHost.h"

#include <algorithm>
#include <iterator>
#include <cstring>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "support/LinkedFactories.h"
#include "HostEvents.h"
#include "UICallbackNames.h"
#include "frame/Module.h"
#include "host/Actors.h"
#include "host/Time.h"
#include "ui/main/FamilyMainUILogic.h"

namespace simhost {
namespace {

using namespace std::string_literals;
using testing::kLinkedFactories;

// Gives named events the form of ModuleView::events, so the two lists can be compared directly,
// order included.
std::vector<std::pair<int, int>> PairsOf(std::initializer_list<HostEvent> events)
{
    std::vector<std::pair<int, int>> pairs;
    for (const HostEvent& event : events)
        pairs.emplace_back(event.category, event.id);
    return pairs;
}

// Keeps order and repeats, so a comparison also shows who was reached first.
std::vector<std::string> NamesOf(const std::vector<Reached>& reached)
{
    std::vector<std::string> names;
    for (const Reached& one : reached)
        names.push_back(one.name);
    return names;
}

// Returns void because ASSERT_EQ needs that. A failing chunk therefore ends only this helper, and
// the calling test runs on with the failure noted.
void RunLua(SimHost& host, const char* chunk)
{
    ASSERT_EQ(luaL_dostring(host.Lua(), chunk), 0) << lua_tostring(host.Lua(), -1);
}

// The value of a global Lua expression, as text ("nil" for nil).
std::string LuaValue(SimHost& host, const std::string& expression)
{
    // The tostring call matters for nil and booleans, for which lua_tostring would return a null
    // pointer.
    const std::string chunk = "return tostring(" + expression + ")";
    if (luaL_dostring(host.Lua(), chunk.c_str()) != 0)
        return "error";
    // Copied before the pop, since the characters belong to Lua and may go once the value leaves
    // the stack.
    std::string value = lua_tostring(host.Lua(), -1);
    lua_pop(host.Lua(), 1);
    return value;
}

// A listener of the host's own, to see what an event carries while it is delivered.
class Probe final : public IEventListener {
public:
    int RegisterEvents(IEventDispatcher*) override { return 0; }
    int UnregisterEvents(IEventDispatcher*) override { return 0; }
    int OnEvent(SystemEvent* event) override
    {
        // Copies the parameter words, not what they point to; a pointer kept here may be dead once
        // the delivery is over.
        seen.push_back(*event);
        // The text has to be read during the call, while its sender still keeps it.
        if (readText)
            texts.push_back(reinterpret_cast<const char*>(event->param2));
        return 0;
    }

    std::vector<SystemEvent> seen;
    std::vector<std::string> texts;
    // Off by default, because param2 is the address of a text only in some events; in others it is
    // a plain number or points to bytes without an end mark.
    bool readText = false;
};

// Lies above the ids of the library's modules, which count up from 1, so the probe's subscriptions
// do not mix with theirs.
constexpr int kProbeId = 99;

TEST(SimHost, StartCreatesTheThirteenModulesInOrderAndPostsModulesCreated)
{
    SimHost host(kLinkedFactories);
    const std::vector<Reached> reached = host.Start();

    const std::vector<ModuleView> modules = host.Modules();
    // Stops the test here if the count is wrong, since the checks below index into the list.
    ASSERT_EQ(modules.size(), kLibraryModules.size());
    for (size_t i = 0; i < modules.size(); ++i) {
        EXPECT_EQ(modules[i].name, kLibraryModules[i].moduleName);
        EXPECT_EQ(modules[i].id, static_cast<int>(i) + 1);
    }
    // The module with id 1 subscribes to nothing, which is why it is absent from the reached names
    // below.
    EXPECT_TRUE(modules[0].events.empty());
    EXPECT_EQ(modules[6].events,
              PairsOf({host_events::kAllModulesCreated, host_events::kShutdown, host_events::kLifeCycleStep,
                       host_events::kConnected, host_events::kLeftGame, host_events::kProtocolMessage}));
    // All but the family data module and the UI-event publisher take part in (2, 1).
    EXPECT_EQ(NamesOf(reached),
              (std::vector<std::string> {"Kinhall.FamilyScene", "Kinhall.FamilyProtocolHandler",
                                         "Kinhall.FamilyProtocolHandlerEventPublisher", "Kinhall.CreateFamilyUILogic",
                                         "Kinhall.FamilyMainUILogic", "Kinhall.FamilyListUILogic",
                                         "Kinhall.FamilyDineUILogic", "Kinhall.FamilyUpgradeUILogic",
                                         "Kinhall.FamilyFinanceUILogic", "Kinhall.FamilyStarUILogic",
                                         "Kinhall.FamilyLampUILogic"}));
    EXPECT_TRUE(host.Start().empty()) << "a second start creates nothing";
    EXPECT_EQ(host.Modules().size(), kLibraryModules.size());
}

TEST(SimHost, ShutdownPostsShutdownThenReleasesEveryModule)
{
    SimHost host(kLinkedFactories);
    host.Start();
    // Shows that the instance exists while the host runs, so that the null check after Shutdown
    // proves a change.
    ASSERT_NE(CFamilyMainUILogic::Instance(), nullptr);

    const std::vector<Reached> reached = host.Shutdown();

    // Only the subscribers of the shutdown event are reached, fewer than there are modules, yet
    // all the modules are gone afterwards.
    EXPECT_EQ(reached.size(), 7u);
    EXPECT_TRUE(host.Modules().empty());
    EXPECT_EQ(host.Manager().FindModule(module_names::kFamilyMainUILogic), nullptr);
    EXPECT_EQ(CFamilyMainUILogic::Instance(), nullptr);
    // No subscription may outlive its module, or this delivery would call a destroyed listener.
    EXPECT_TRUE(host.Deliver(host_events::kAllModulesCreated).empty());
}

TEST(SimHost, ModulesReachTheServicesByNameAsTheLibraryDoes)
{
    SimHost host(kLinkedFactories);
    // Has to come before Start; the same call afterwards returns false and changes nothing, so
    // chat is still found below.
    host.SetMissing(module_names::kRelay);
    host.Start();
    EXPECT_FALSE(host.SetMissing(module_names::kChat)) << "missing only before start";
    IModuleManager* manager = &host.Manager();

    EXPECT_NE(kinhall::FindService<IGameUI>(manager, module_names::kGameUI), nullptr);
    EXPECT_NE(kinhall::FindService<ILuaTableHelper>(manager, module_names::kLuaTableHelper), nullptr);
    EXPECT_NE(kinhall::FindService<IRemindSystem>(manager, module_names::kRemind), nullptr);
    EXPECT_NE(kinhall::FindService<IChatSystem>(manager, module_names::kChat), nullptr);
    EXPECT_NE(kinhall::FindService<INetwork>(manager, module_names::kNetwork), nullptr);
    EXPECT_EQ(kinhall::FindService<IRelay>(manager, module_names::kRelay), nullptr);
    // These precede IModule in the host's object.
    EXPECT_NE(kinhall::FindService<IActorMgr>(manager, module_names::kActorMgr), nullptr);
    EXPECT_NE(kinhall::FindService<ISync>(manager, module_names::kSync), nullptr);
    EXPECT_NE(kinhall::FindService<ITimer>(manager, module_names::kTimer), nullptr);
    // The library's own modules are found by their names too.
    IModule* family = manager->FindModule(module_names::kFamily);
    ASSERT_NE(family, nullptr);
    // Finding by name and finding by id must lead to the same object.
    EXPECT_EQ(host.Kernel().GetModuleById(family->GetId()), family);

    EXPECT_EQ(manager->HasModule(module_names::kSystem), 1);
    EXPECT_EQ(manager->HasModule("NetSystem"), 1);
    EXPECT_EQ(manager->HasModule("Kin"), 0);
    // A null name is answered with null instead of being read.
    EXPECT_EQ(manager->FindModule(nullptr), nullptr);
}

TEST(SimHost, ThePlayerIsTheActorManagersMainPlayer)
{
    SimHost host(kLinkedFactories);
    auto* actors = kinhall::FindService<IActorMgr>(&host.Manager(), module_names::kActorMgr);
    ASSERT_NE(actors, nullptr);
    EXPECT_EQ(actors->GetMainPlayer(), nullptr);

    host.SetPlayer(PlayerInfo {0x100000002ull, "\xd5\xc5", 35, 2});
    IPlayer* player = actors->GetMainPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetRoleId(), 0x100000002ull);
    EXPECT_STREQ(player->GetName(), "\xd5\xc5");
    EXPECT_EQ(player->GetAttribute(kPlayerAttributeLevel, 0), 35);
    EXPECT_EQ(player->GetCamp(), 2);
    // The id is passed as two 32-bit halves, the low one first: 0x100000002 is low 2 and high 1.
    // Asking for (2, 0) finds nobody, so the high half is compared too.
    EXPECT_EQ(actors->FindPlayerById(2, 1), player);
    EXPECT_EQ(actors->FindPlayerById(2, 0), nullptr);
    EXPECT_STREQ(actors->GetNameById(2, 1), "\xd5\xc5");

    // Setting no player takes the old one away, and the manager again answers null.
    host.SetPlayer(std::nullopt);
    EXPECT_EQ(actors->GetMainPlayer(), nullptr);
}

TEST(SimHost, RecordsWhatTheLibraryAskedInCallOrder)
{
    SimHost host(kLinkedFactories);
    IModuleManager* manager = &host.Manager();
    const unsigned char request[5] = {16, 0, 0, 0, 9};

    kinhall::FindService<INetwork>(manager, module_names::kNetwork)->SendProtocol(0, 50, request, 5, 10000, 0, 0);
    // Only the first two of the five bytes go out, 10 00, and the described line folds the last
    // one into "then zeros".
    kinhall::FindService<IRelay>(manager, module_names::kRelay)->SendRoute(14, 50, request, 2, 1, -1, -1);
    kinhall::FindService<IGameUI>(manager, module_names::kGameUI)->FireUIEvent(179, "%d, '%s'", 3, "x");
    // The host has no callback name for this id, so the record has no name field, while the empty
    // argument text is still written down.
    kinhall::FindService<IGameUI>(manager, module_names::kGameUI)->FireUIEvent(515, "");
    // A plain tip has no args field in its record, unlike the formatted one in the next call.
    kinhall::FindService<IRemindSystem>(manager, module_names::kRemind)->ShowTip(22053, 0);
    kinhall::FindService<IRemindSystem>(manager, module_names::kRemind)->ShowTipFormatted(0, 22054, "%d", 5);
    kinhall::FindService<IRemindSystem>(manager, module_names::kRemind)->ShowConfirm(0, 22247, 8, 0, "%s", "y");
    kinhall::FindService<IChatSystem>(manager, module_names::kChat)->AddChannelLine(46, 16, "news", 0, 0, 0, 0, 0,
                                                                                     0, 0, 0, 0, 0, 0);
    // The line goes to no numbered channel, so its record names the channel "system" as text. The
    // record holds the finished text, code=26, not the format.
    kinhall::FindService<IChatSystem>(manager, module_names::kChat)->AddSystemLine("code=%d", 26);
    host.Kernel().GetLogger()->Log("VellmoorLog", "Assert File:%s Line:%d", "Scene.cpp", 12);

    const std::vector<Record> records = host.Take();
    std::vector<std::string> lines;
    for (const Record& record : records)
        lines.push_back(DescribeRecord(record));
    EXPECT_EQ(lines, (std::vector<std::string> {
                         "send protocol=50 bytes=[5 bytes] 10 00 00 00 09",
                         "route route=14 protocol=50 bytes=[2 bytes] 10 then zeros",
                         "ui id=179 name=\"OnUpdateFamilyMainUI\" args=\"3, 'x'\"",
                         "ui id=515 args=\"\"",
                         "tip text=22053",
                         "tip text=22054 args=\"5\"",
                         "confirm text=22247 param=8 args=\"y\"",
                         "chat channel=46 text=\"news\"",
                         "chat channel=\"system\" text=\"code=26\"",
                         "log channel=\"VellmoorLog\" text=\"Assert File:Scene.cpp Line:12\"",
                     }));
    // Compares the raw bytes as well, since the described line is only a readable form of them.
    EXPECT_EQ(records[0].Find("bytes")->text, std::string(reinterpret_cast<const char*>(request), 5));
    EXPECT_TRUE(host.Take().empty());
}

TEST(SimHost, AnEventPostedByTheLibraryIsRecordedAndDeliveredBeforeThePostReturns)
{
    SimHost host(kLinkedFactories);
    host.Start();
    Probe probe;
    // This event carries the address of a text in param2, so the probe may read it.
    probe.readText = true;
    constexpr HostEvent placeActor = host_events::kPlaceSceneActor;
    host.Dispatcher().Subscribe(placeActor.category, placeActor.id, kProbeId, &probe);
    // The event is posted through one of the library's own modules, because only what the library
    // posts is recorded; events that come from the host leave no record.
    IModule* scene = host.Manager().FindModule(module_names::kFamilyScene);
    ASSERT_NE(scene, nullptr);

    {
        char spawnRecord[] = "statue";
        scene->PostEvent(placeActor.category, placeActor.id, 0, reinterpret_cast<intptr_t>(spawnRecord), 0, 0);
        // Wiped as soon as the post returns. If delivery were put off, the probe would read an
        // empty text instead of "statue".
        std::memset(spawnRecord, 0, sizeof spawnRecord);
    }

    ASSERT_EQ(probe.texts, (std::vector<std::string> {"statue"}));
    const std::vector<Record> records = host.Take();
    // Start itself must leave no record, so the single one here is the posted event.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "event");
    EXPECT_EQ(records[0].Find("category")->number, placeActor.category);
    EXPECT_EQ(records[0].Find("id")->number, placeActor.id);
    EXPECT_EQ(records[0].Find("p1")->number, 0);
}

TEST(SimHost, HostEventsCarryCopiesThatLiveForTheCall)
{
    SimHost host(kLinkedFactories);
    Probe probe;
    // Wildcards for both category and id let the probe see every event delivered.
    host.Dispatcher().Subscribe(host_events::kAny, host_events::kAny, kProbeId, &probe);
    std::string message;
    int commandNumber = 0;
    std::string commandText;
    bool nullText = false;
    probe.readText = false;

    // The s suffix keeps the zero bytes, so the message is four bytes long, and that length
    // arrives in param3.
    host.Reply("\x00\x00\x0a\x01"s);
    ASSERT_EQ(probe.seen.size(), 1u);
    EXPECT_EQ(probe.seen[0].category, host_events::kProtocolMessage.category);
    EXPECT_EQ(probe.seen[0].id, host_events::kProtocolMessage.id);
    EXPECT_EQ(probe.seen[0].param3, 4);

    // Copies what the parameters point to while the event is being delivered. The probe keeps only
    // the words, and these can no longer be followed after the call.
    class Reader final : public IEventListener {
    public:
        Reader(std::string& message, int& number, std::string& text, bool& nullText)
            : m_message(message), m_number(number), m_text(text), m_nullText(nullText)
        {
        }
        int RegisterEvents(IEventDispatcher*) override { return 0; }
        int UnregisterEvents(IEventDispatcher*) override { return 0; }
        int OnEvent(SystemEvent* event) override
        {
            // For a protocol message param2 is the address of the bytes and param3 their number;
            // they may contain zeros, so the length must be used.
            if (event->category == host_events::kProtocolMessage.category)
                m_message.assign(reinterpret_cast<const char*>(event->param2), static_cast<size_t>(event->param3));
            // For a family UI command param2 is the number itself and param3 the address of the
            // text, or 0 when there is none.
            if (event->category == host_events::kFamilyUICommand.category) {
                m_number = static_cast<int>(event->param2);
                m_nullText = event->param3 == 0;
                if (!m_nullText)
                    m_text = reinterpret_cast<const char*>(event->param3);
            }
            return 0;
        }

    private:
        std::string& m_message;
        int& m_number;
        std::string& m_text;
        bool& m_nullText;
    } reader(message, commandNumber, commandText, nullText);
    host.Dispatcher().Subscribe(host_events::kAny, host_events::kAny, kProbeId + 1, &reader);

    host.Reply("\x00\x00\x0a\x01"s);
    EXPECT_EQ(message, "\x00\x00\x0a\x01"s);
    host.Command(7021, 4, "notice");
    EXPECT_EQ(commandNumber, 4);
    EXPECT_EQ(commandText, "notice");
    EXPECT_FALSE(nullText);
    // A missing text must arrive as a zero word, so that a receiver can tell it from an empty one.
    host.Command(7001, 0, nullptr);
    EXPECT_TRUE(nullText);
    EXPECT_TRUE(host.Take().empty()) << "host events are not the library's asks";
}

TEST(SimHost, UICallbackArgumentsReachTheLuaCallbackAsValues)
{
    SimHost host(kLinkedFactories);
    // select('#', ...) counts a trailing nil as well, which the length of the table would not do
    // reliably.
    RunLua(host, "function OnUpdateFamilyMainUI(...) got = {n = select('#', ...), ...} end");
    IGameUI* ui = kinhall::FindService<IGameUI>(&host.Manager(), module_names::kGameUI);

    // Filled in, the argument text reads -7, 'it\'s', true, nil. It is then read as four literals,
    // and the escape is undone on the way, so Lua receives it's.
    ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d, '%s', %s, nil", -7, "it\\'s", "true");

    EXPECT_FALSE(host.Errors().Take().has_value());
    EXPECT_EQ(LuaValue(host, "got.n"), "4");
    // The type is checked too, because the number -7 and the text "-7" look the same once printed.
    EXPECT_EQ(LuaValue(host, "type(got[1]) .. ':' .. got[1]"), "number:-7");
    EXPECT_EQ(LuaValue(host, "type(got[2]) .. ':' .. got[2]"), "string:it's");
    EXPECT_EQ(LuaValue(host, "got[3] == true"), "true");
    EXPECT_EQ(LuaValue(host, "got[4]"), "nil");
}

TEST(SimHost, AnArgumentTextThatIsNotLiteralsRunsNothing)
{
    SimHost host(kLinkedFactories);
    RunLua(host, "calls = 0; function OnUpdateFamilyMainUI() calls = calls + 1 end;"
                 "function Intruder() intruded = true end");
    IGameUI* ui = kinhall::FindService<IGameUI>(&host.Manager(), module_names::kGameUI);

    // The text becomes "1); Intruder(". Pasted into a Lua call, it would end that call and begin
    // another; read as a list of literals, it is refused.
    ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "%d); Intruder(", 1);

    // The callback is not called at all, not even with the 1 that could be read.
    EXPECT_EQ(LuaValue(host, "calls"), "0");
    EXPECT_EQ(LuaValue(host, "intruded"), "nil");
    // The error names the callback as well as the reason, so a scenario's author can tell which
    // event went wrong.
    const std::optional<std::string> error = host.Errors().Take();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("OnUpdateFamilyMainUI"), std::string::npos) << *error;
    EXPECT_NE(error->find("not a list of Lua literals"), std::string::npos) << *error;
    ASSERT_EQ(host.Take().size(), 1u) << "the callback is recorded all the same";
}

TEST(SimHost, AFailingCallbackIsReportedOnceControlIsBack)
{
    SimHost host(kLinkedFactories);
    RunLua(host, "function OnSetFamilyUILog() error('broken callback') end");
    // FireUIEvent returns normally although the Lua function raises an error; the error waits in
    // host.Errors() until it is taken.
    kinhall::FindService<IGameUI>(&host.Manager(), module_names::kGameUI)->FireUIEvent(ui_callback::kSetFamilyUILog, "");

    const std::optional<std::string> error = host.Errors().Take();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("broken callback"), std::string::npos) << *error;
}

// Doubles its first argument, so 21 gives 42; the result shows that the argument went in and the
// answer came out.
int PushAnswer(lua_State* state)
{
    lua_pushnumber(state, lua_tonumber(state, 1) * 2);
    return 1;
}

int FireBrokenCallback(lua_State*)
{
    // A Lua function gets no pointer to the host, so the way to the services leads through the
    // main window's module. That works only between Start and Shutdown.
    auto* ui = kinhall::FindService<IGameUI>(CFamilyMainUILogic::Instance()->GetOwner(), module_names::kGameUI);
    ui->FireUIEvent(ui_callback::kUpdateFamilyMainUI, "1); x(");
    return 0;
}

TEST(SimHost, ScriptFunctionsAreLuaGlobalsKeptPerModule)
{
    SimHost host(kLinkedFactories);
    host.Start();
    UIHost& ui = host.UI();
    ui.RegisterLuaFunction("lua_Double", PushAnswer, 7);
    ui.RegisterLuaFunction("lua_Broken", FireBrokenCallback, 7);
    ui.RegisterLuaFunction("lua_Other", PushAnswer, 8);
    // The hook functions are null because only the registrations are compared here; neither hook
    // is called.
    ui.RegisterHook(HookListRowClick, nullptr, 7, 3, 0, 0, 0);
    ui.RegisterHook(HookDrawCell, nullptr, 8, 0, 0, 0, 0);
    // The callback itself does nothing, so the error below can only come from the argument text.
    RunLua(host, "function OnUpdateFamilyMainUI() end");

    EXPECT_EQ(LuaValue(host, "lua_Double(21)"), "42");
    // An error met while a script function ran is raised when it returns.
    EXPECT_EQ(luaL_dostring(host.Lua(), "lua_Broken()"), 1);
    EXPECT_NE(std::string(lua_tostring(host.Lua(), -1)).find("not a list of Lua literals"), std::string::npos);
    // Removes the error message that the failed call left on the stack.
    lua_pop(host.Lua(), 1);

    // Takes back the functions and hooks registered under id 7; the function registered under id 8
    // must still answer, with 2 giving 4.
    ui.UnregisterAll(7);

    EXPECT_EQ(LuaValue(host, "lua_Double"), "nil");
    EXPECT_EQ(LuaValue(host, "lua_Broken"), "nil");
    EXPECT_EQ(LuaValue(host, "lua_Other(2)"), "4");
    // The library's own modules keep their hooks; of the two test modules only 8's stays.
    std::vector<HookRegistration> testHooks;
    std::ranges::copy_if(ui.Hooks(), std::back_inserter(testHooks),
                         [](const HookRegistration& hook) { return hook.moduleId == 7 || hook.moduleId == 8; });
    ASSERT_EQ(testHooks.size(), 1u);
    EXPECT_EQ(testHooks[0].moduleId, 8);
    EXPECT_EQ(testHooks[0].kind, HookDrawCell);
}

// Builds a nested table through the helper. Each Open leaves the new table on top of the stack, so
// -1 in the calls that follow means the innermost open one. The three Opens are matched by three
// Closes, which leaves just the outer table as the single result.
int BuildTable(lua_State* state)
{
    auto* tables = kinhall::FindService<ILuaTableHelper>(CFamilyMainUILogic::Instance()->GetOwner(),
                                                          module_names::kLuaTableHelper);
    lua_createtable(state, 0, 0);
    tables->SetIntField(state, "nSize", 2, -1);
    tables->SetTextField(state, "szName", "\xbc\xd2", -1);
    tables->OpenNamedTable(state, "members");
    tables->OpenIndexTable(state, 1);
    tables->SetIntField(state, "nLevel", 30, -1);
    tables->CloseTable(state, -1);
    tables->OpenIndexTable(state, 2);
    tables->SetTextField(state, "szLeder", "b", -1);
    tables->CloseTable(state, -1);
    tables->CloseTable(state, -1);
    return 1;
}

TEST(SimHost, TheTableHelperBuildsRealLuaTables)
{
    SimHost host(kLinkedFactories);
    host.Start();
    host.UI().RegisterLuaFunction("lua_Table", BuildTable, 7);
    RunLua(host, "t = lua_Table()");

    EXPECT_EQ(LuaValue(host, "t.nSize"), "2");
    EXPECT_EQ(LuaValue(host, "t.szName"), "\xbc\xd2");
    EXPECT_EQ(LuaValue(host, "#t.members"), "2");
    EXPECT_EQ(LuaValue(host, "t.members[1].nLevel"), "30");
    EXPECT_EQ(LuaValue(host, "t.members[2].szLeder"), "b");
    // A Close too few or too many inside the function, or a value left by a helper, could show up
    // here as a stack that is not empty.
    EXPECT_EQ(lua_gettop(host.Lua()), 0);
}

TEST(SimHost, TheTableHelperRefusesWhenThereIsNoTableToFill)
{
    SimHost host(kLinkedFactories);
    auto* tables = kinhall::FindService<ILuaTableHelper>(&host.Manager(), module_names::kLuaTableHelper);
    lua_State* state = host.Lua();

    // The stack is still empty, so -1 refers to nothing.
    tables->SetIntField(state, "nSize", 1, -1);
    // Now something is on top, but it is a number and not a table. The next two calls must refuse
    // it as well and leave it in place.
    lua_pushnumber(state, 5);
    tables->OpenNamedTable(state, "members");
    tables->CloseTable(state, -1);

    // The one value is the 5 pushed by the test itself.
    EXPECT_EQ(lua_gettop(state), 1) << "nothing pushed or popped";
    const std::optional<std::string> error = host.Errors().Take();
    ASSERT_TRUE(error.has_value());
    // A single take returns the messages of several failed calls together.
    EXPECT_NE(error->find("SetIntField: no table"), std::string::npos) << *error;
    EXPECT_NE(error->find("CloseTable: no table"), std::string::npos) << *error;
    lua_pop(state, 1);
}

TEST(SimHost, TheClocksStartWhenTheScenarioSaysAndAdvanceWithUpdate)
{
    SimHost host(kLinkedFactories);
    auto* sync = kinhall::FindService<ISync>(&host.Manager(), module_names::kSync);
    auto* timer = kinhall::FindService<ITimer>(&host.Manager(), module_names::kTimer);
    int seconds = 0, extra = 5;

    sync->GetServerTime(&seconds, &extra);
    EXPECT_EQ(seconds, 0);
    EXPECT_EQ(extra, 5) << "an unknown time leaves both values alone";

    host.SetServerTime(1700000000);
    // 1500 ms move the server time, which counts whole seconds, by 1, and the odd half second does
    // not show. The timer counts milliseconds and reads 1500 without having been set.
    host.Update(1500);
    sync->GetServerTime(&seconds, &extra);
    EXPECT_EQ(seconds, 1700000001);
    EXPECT_EQ(timer->GetTime(), 1500u);
}

// A module class that the manager can create, which counts its updates.
class Ticker final : public HostService<IModule>, public IUpdateAble {
public:
    // The id of -1 is only provisional; creation through the manager replaces it, as the id check
    // in the test shows.
    explicit Ticker(int& ended) : HostService("", -1), m_ended(ended) {}
    void Update(int elapsedMs) override { elapsed += elapsedMs; }
    // The module deletes itself, so it must come from new, and nobody may touch it after this
    // call. The count goes to a variable of the test, which is still there to be read afterwards.
    void Destroy() override
    {
        ++m_ended;
        delete this;
    }
    int elapsed = 0;

private:
    int& m_ended;
};

TEST(SimHost, CreatedModulesAreUpdatedAndReleasedById)
{
    SimHost host(kLinkedFactories);
    int ended = 0;
    host.Manager().AddModuleClass("Icon", [&] { return new Ticker(ended); });
    host.Start();

    // The cast holds because the factory registered under this name makes nothing but Tickers.
    auto* ticker = static_cast<Ticker*>(host.Manager().CreateModule("Icon"));
    ASSERT_NE(ticker, nullptr);
    EXPECT_EQ(host.Manager().CreateModule("NoSuchClass"), nullptr);
    // Ids go on counting after the library's own modules, so the first module created later gets
    // the next number.
    EXPECT_EQ(ticker->GetId(), static_cast<int>(kLibraryModules.size()) + 1);
    EXPECT_EQ(host.Kernel().GetModuleById(ticker->GetId()), ticker);
    // Each step reaches the module in full: 16 and 17 add up to 33.
    host.Update(16);
    host.Update(17);
    EXPECT_EQ(ticker->elapsed, 33);

    // Kept in a variable because the release deletes the ticker, which can then no longer be asked
    // for its id.
    const int id = ticker->GetId();
    host.Manager().ReleaseModuleById(id);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(host.Kernel().GetModuleById(id), nullptr);
}

}  // namespace
}  // namespace simhost
