// The simulated client's services behind the family main window: the image factory the
// library finds at run time, UI hooks called from a scenario, the network client's own
// send buffer.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "support/LinkedFactories.h"
#include "ScenarioApi.h"
#include "SimHost.h"
#include "ByteStream.h"
#include "frame/Module.h"
#include "host/Scene.h"

namespace simhost {
namespace {

using testing::kLinkedFactories;

// Follows the images through a whole life of the host. After Shutdown each image must have been
// given back exactly once: a count of 0 would mean one was kept, a count of 2 that one was
// released twice.
TEST(HostServices, TheMainLogicsRowImagesComeFromTheHostsFactoryAndAreGivenBack)
{
    SimHost host(kLinkedFactories);
    host.Start();
    const auto isRowImage = [](const auto& image) { return image->Path().starts_with("ui\\family\\member_"); };
    // Without this count, a host that never made an image would let the loop below pass with
    // nothing checked.
    ASSERT_EQ(std::ranges::count_if(host.Display().Images(), isRowImage), 3);

    host.Shutdown();
    for (const auto& image : host.Display().Images())
        EXPECT_EQ(image->Releases(), 1) << image->Path();
}

// The hooks are plain functions and ignore their second argument, so they report through this
// global in the order they are called. Tests that read it clear it before calling a hook.
std::vector<std::string> g_hooksCalled;

// Returns 0, which means "not answered" and sends the call on to the next matching hook.
int Declines(void*, void*)
{
    g_hooksCalled.push_back("declines");
    return 0;
}

int ServesAnyControl(void*, void*)
{
    g_hooksCalled.push_back("any control");
    return 5;
}

int ServesControl1200(void*, void*)
{
    g_hooksCalled.push_back("control 1200");
    return 9;
}

// The three 32-bit words of a closed box, added up.
int SumsTheRecord(void* data, void*)
{
    int32_t words[3];
    std::memcpy(words, data, sizeof words);
    return words[0] + words[1] + words[2];
}

TEST(HostServices, AHookCallReachesTheHooksOfItsKindAndControlUntilOneAnswers)
{
    SimHost host(kLinkedFactories);
    // The fourth argument is the control a hook serves, and 0 there stands for any control.
    host.UI().RegisterHook(HookDrawCell, &Declines, 1, 1101, 0, 0, 0);
    host.UI().RegisterHook(HookDrawCell, &ServesAnyControl, 2, 0, 0, 0, 0);
    host.UI().RegisterHook(HookDrawCell, &ServesControl1200, 3, 1200, 0, 0, 0);
    struct Case {
        int kind;
        int control;
        int answer;
        std::vector<std::string> called;
    };
    // For control 1101 the first hook returns 0 and the second ends the search with 5. For 1200
    // the hook for any control was registered earlier and answers 5, so the one made for 1200 is
    // not reached. A kind without a registered hook gives 0 and no calls.
    const Case cases[] = {
        {HookDrawCell, 1101, 5, {"declines", "any control"}},
        {HookDrawCell, 1200, 5, {"any control"}},
        {HookMessageBoxClosed, 1101, 0, {}},
    };
    for (const Case& c : cases) {
        g_hooksCalled.clear();
        EXPECT_EQ(host.Hook(c.kind, c.control, ""), c.answer) << c.kind << "/" << c.control;
        EXPECT_EQ(g_hooksCalled, c.called) << c.kind << "/" << c.control;
    }
}

// The fuzz host's re-entrant mode runs UI scripts there, between two hooks of one call.
TEST(HostServices, AHookObserverSeesEachAnswerBeforeTheNextHookIsCalled)
{
    SimHost host(kLinkedFactories);
    host.UI().RegisterHook(HookDrawCell, &Declines, 1, 0, 0, 0, 0);
    host.UI().RegisterHook(HookDrawCell, &ServesAnyControl, 2, 0, 0, 0, 0);
    host.UI().RegisterHook(HookDrawCell, &ServesControl1200, 3, 0, 0, 0, 0);
    host.UI().SetHookObserver([](int kind, int answer) {
        g_hooksCalled.push_back("kind " + std::to_string(kind) + " answered " + std::to_string(answer));
    });
    g_hooksCalled.clear();
    EXPECT_EQ(host.Hook(HookDrawCell, 1101, ""), 5);
    EXPECT_EQ(g_hooksCalled, (std::vector<std::string> {"declines", "kind 17 answered 0", "any control",
                                                         "kind 17 answered 5"}));
}

constexpr UIHookKind kHookKinds[] = {HookQueryCellFlags, HookListRowClick, HookItemRightClick,
                                     HookItemDrop,       HookDrawCell,     HookDrawWidget,
                                     HookTooltipText,    HookMessageBoxClosed, HookNumberChosen};

// What the last call of KeepsTheRecord saw: the whole record of the kind called.
std::string g_record;
// A hook is not told its kind, so the test sets this before the call to let KeepsTheRecord know
// how many bytes to copy.
int g_recordKind = 0;

int KeepsTheRecord(void* data, void*)
{
    g_record.assign(static_cast<const char*>(data), HookRecordSize(g_recordKind));
    return 1;
}

// Under the address sanitizer a record shorter than its kind's size fails here.
TEST(HostServices, AHookGetsTheWholeRecordOfItsKindWithTheBytesAtItsStartAndZerosAfter)
{
    SimHost host(kLinkedFactories);
    for (const UIHookKind kind : kHookKinds)
        host.UI().RegisterHook(kind, &KeepsTheRecord, 1, 0, 0, 0, 0);
    for (const UIHookKind kind : kHookKinds) {
        SCOPED_TRACE(kind);
        const size_t size = HookRecordSize(kind);
        g_recordKind = kind;
        // Nothing, three bytes and a full record: the zeros must begin at the front, after the
        // third byte, or not appear at all.
        for (const std::string& bytes : {std::string(), std::string("\x01\x02\x03"), std::string(size, '\x7f')}) {
            // Cleared so that a call which never reaches the hook cannot pass with the record of
            // the call before.
            g_record.clear();
            EXPECT_EQ(host.Hook(kind, 0, bytes), 1);
            std::string expected = bytes;
            expected.resize(size, '\0');
            EXPECT_EQ(g_record, expected) << bytes.size() << " bytes given";
        }
    }
}

TEST(HostServices, NoHookIsCalledForAnUnknownKindOrBytesLongerThanTheRecord)
{
    SimHost host(kLinkedFactories);
    host.UI().RegisterHook(HookMessageBoxClosed, &ServesAnyControl, 1, 0, 0, 0, 0);
    // Hooks are registered even under the unknown kinds 0 and 99, so the missing answer shows that
    // the call itself is refused, not that no hook matched. A refusal is nullopt, unlike the 0 of
    // a valid call that nobody answers.
    host.UI().RegisterHook(0, &ServesAnyControl, 1, 0, 0, 0, 0);
    host.UI().RegisterHook(99, &ServesAnyControl, 1, 0, 0, 0, 0);
    g_hooksCalled.clear();
    // One byte more than the record holds is already too long; the bytes are not cut to fit.
    EXPECT_EQ(host.Hook(HookMessageBoxClosed, 0, std::string(sizeof(MessageBoxClosed) + 1, '\0')), std::nullopt);
    EXPECT_EQ(host.Hook(0, 0, ""), std::nullopt);
    EXPECT_EQ(host.Hook(99, 0, ""), std::nullopt);
    EXPECT_TRUE(g_hooksCalled.empty());
}

TEST(HostServices, AScenarioHandsAHookItsNumbersAsThirtyTwoBitWords)
{
    SimHost host(kLinkedFactories);
    InstallScenarioApi(host);
    host.UI().RegisterHook(HookMessageBoxClosed, &SumsTheRecord, 1, 0, 0, 0, 0);

    // After the kind and the control come the words of the record: 2 + 1 - 40 gives -37, which
    // also shows that a negative number stays signed. The call returns two values, so the hook's
    // answer lies at -2 and the record at -1.
    ASSERT_EQ(luaL_dostring(host.Lua(), "return host.hook(33, 0, 2, 1, -40)"), 0) << lua_tostring(host.Lua(), -1);
    EXPECT_EQ(lua_tonumber(host.Lua(), -2), -37);
    // Second, the record as the hook left it: the whole kind's record.
    EXPECT_EQ(lua_objlen(host.Lua(), -1), sizeof(MessageBoxClosed));
}

TEST(HostServices, TheNetworkClientSendsItsWholeBufferAsWritten)
{
    SimHost host(kLinkedFactories);
    auto* client = kinhall::FindService<INetClient>(&host.Manager(), module_names::kNetClient);
    ASSERT_NE(client, nullptr);
    // Only four bytes are written, yet the record below must hold all kSendBufferSize bytes.
    std::memcpy(client->GetSendBuffer(), "\x1b\x00\x02\x01", 4);

    client->Send(50, 10000, 0, 0);

    const std::vector<Record> records = host.Take();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, "send");
    EXPECT_EQ(records[0].Find("protocol")->number, 50);
    EXPECT_EQ(records[0].Find("via")->text, "client");
    const std::string& bytes = records[0].Find("bytes")->text;
    ASSERT_EQ(bytes.size(), NetClientHost::kSendBufferSize);
    // The fifth byte was never written and must be zero. The length is given because the literal
    // contains zero bytes and would otherwise end at the first one.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x1b\x00\x02\x01\x00", 5));
}

// An actor placed through (2700, 16), or made known by the scenario, stands in the scene
// until it is removed: found and ready, then neither.
TEST(HostServices, AnActorIsFoundAndReadyFromItsPlacingUntilItsRemoval)
{
    constexpr int kReadyStage = 2;
    SimHost host(kLinkedFactories);
    ActorHost& actors = host.Actors();
    const auto place = [&host](int actorId) {
        ActorSpawnRecord spawn {};
        kinhall::StoreField<int32_t>(spawn.actorId, actorId);
        host.Manager().PostEvent(0, host_events::kPlaceSceneActor.category, host_events::kPlaceSceneActor.id, 0,
                                 reinterpret_cast<intptr_t>(&spawn), 0, 0);
    };

    const int madeUp = actors.AllocFakeActorId();
    EXPECT_EQ(actors.FindActor(madeUp), nullptr) << "an id given is no actor yet";
    place(madeUp);
    IActor* statue = actors.FindActor(madeUp);
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(statue->IsReady(kReadyStage), 1);
    actors.RemoveActor(madeUp, 1);
    EXPECT_EQ(actors.FindActor(madeUp), nullptr);
    EXPECT_EQ(statue->IsReady(kReadyStage), 0) << "a pointer kept past the removal";

    place(31);
    EXPECT_EQ(actors.FindActor(31), nullptr) << "only actors of the ids the host made up are placed";
    actors.MakeKnown(31);
    ASSERT_NE(actors.FindActor(31), nullptr);
    actors.RemoveActor(31, 1);
    EXPECT_EQ(actors.FindActor(31), nullptr);
    actors.MakeKnown(31);
    EXPECT_NE(actors.FindActor(31), nullptr) << "made known again";
}

}  // namespace
}  // namespace simhost
