// The simulated client with the 13 modules started, driven by the fuzzer's bytes: server
// messages of any length (from empty to longer than any reply layout) built in a pending
// buffer by header, patch and fill operations, UI commands, clock steps, connection and
// player changes, and (for the targets that ask for it) calls of the UI hooks the library
// registered. Shared by the targets that fuzz the library through the simulated client.
//
// An input starts with four bytes: a module to leave out of the start (Start), the set-ups
// to run first (SessionSetUps.h, one bit each), the local member's position in the family
// set-up, and the mode (SetUp). In the re-entrant mode (mode bit 0) the host does what the
// game client does: each UI callback the library fires runs UI scripts, each tip,
// confirmation and chat line it shows and each hook answer it gives may run more, and
// those call the library back. There, each of these reads one byte and may run a nested
// step (NestedStep: a script function, a UI command or a server message; in mode 3 also a
// hook, a family host event, a map entry or a frame, as a scenario's callback may)
// inside the library's call, nested calls to a depth of kMaxNesting. Nothing nested starts
// or releases modules.
//
// After each step nothing may wait as a script error (every UI callback the library fires
// has a script function, so each argument text is read as Lua literals, and one that is
// not data is an error), and the family data module is read through (FamilyReads.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "FamilyQueries.h"
#include "FamilyReads.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HostEvents.h"
#include "DineContent.h"
#include "FamilyContent.h"
#include "LibraryModules.h"
#include "ModuleNames.h"
#include "ScriptCaller.h"
#include "SessionSetUps.h"
#include "SimHost.h"
#include "UICommandInput.h"
#include "host/Scene.h"
#include "UpgradeContent.h"
#include "support/LinkedFactories.h"

namespace kinhall::fuzz {

enum class HostOp : uint8_t {
    kHeader,      // i16 result, u8 operation, u8 sub-operation
    kPatch,       // u16 offset, u8 length, bytes
    kFill,        // u16 offset, u16 length, u8 value
    kClear,
    kSend,        // u16 length
    kSendShort,   // u8 length
    kCommand,     // a UI command (UICommandInput.h)
    kUpdate,      // u16 milliseconds
    kServerTime,  // u32 seconds
    kPlayer,      // u8 none flag, u64 id, u16 level
    kConnected,
    kLeftGame,
    kAnswer,      // i32 text id, i32 button, i32 value
    kCount
};
inline constexpr uint8_t kHostOps = static_cast<uint8_t>(HostOp::kCount);

// Past the longest layout, the whole family record behind its four header bytes.
inline constexpr size_t kMessageCapacity = 65535;
// A family record or member list merged into a full family sorts the members and pushes
// the office rows once per member: an input sends this many of them at most, as more
// would add only time.
inline constexpr int kMaxRecordMessages = 4;
inline constexpr uint8_t kFamilyDataOperation = 10;

// The modules an input may leave out before the start: the host's services the library
// looks up, and the library's own modules, which look each other up.
inline constexpr const char* kMissable[] = {
    module_names::kGameUI, module_names::kRemind, module_names::kActorMgr, module_names::kSync,
    module_names::kResourceMgr, module_names::kItemLogic, module_names::kTerritory, module_names::kMapData,
    module_names::kDisplay, module_names::kInfo, module_names::kLuaTableHelper, module_names::kChat,
    module_names::kConfig, module_names::kNetwork, module_names::kRelay, module_names::kNetClient,
    module_names::kTimer, module_names::kEntitySystem, module_names::kSceneObjects, module_names::kEffectMgr,
    module_names::kFileSystem, module_names::kStateInfo, module_names::kRequestContext, module_names::kSceneWeather,
    module_names::kSceneCamera, module_names::kItemSystem, module_names::kInputSystem, module_names::kCharacterView,
    module_names::kFamily, module_names::kFamilyScene, module_names::kProtocolHandler,
    module_names::kProtocolEventPublisher, module_names::kUIEventPublisher, module_names::kCreateFamilyUILogic,
    module_names::kFamilyMainUILogic, module_names::kFamilyListUILogic, module_names::kFamilyDineUILogic,
    module_names::kFamilyUpgradeUILogic, module_names::kFamilyFinanceUILogic, module_names::kFamilyStarUILogic,
    module_names::kFamilyLampUILogic,
};

// The mode byte's bit for the re-entrant mode.
inline constexpr uint8_t kReentrantMode = 1;
// The re-entrant mode whose nested steps are also what else a scenario's callback may do.
inline constexpr uint8_t kWideReentrantMode = 3;
inline constexpr int kMaxNesting = 3;

// What a UI script run by the library's call does (u8 choice).
enum class NestedStep : uint8_t {
    kNothing,
    kFunction,  // a script function (ScriptCaller.h), where the target has a caller
    kCommand,   // a UI command (UICommandInput.h)
    kReply,     // HostOp kHeader's bytes, then a u16 length of the pending buffer sent
    kCount,
    // In kWideReentrantMode, what else a scenario's callback may do: a hook call (Hook), a
    // family host event (FamilyEvent), a map entry or change (Map), a frame (u16 ms).
    kHook = kCount,
    kFamilyEvent,
    kMap,
    kFrame,
    kWideCount
};

using simhost::testing::kLinkedFactories;

// Every UI callback gets a script function, so that each argument text the library
// formats is read as Lua literals; one that is not data shows as a script error.
inline constexpr char kTakeEveryCallback[] = R"(
local function take(...) end
setmetatable(_G, {__index = function(_, name)
    if type(name) == "string" and name:sub(1, 2) == "On" then return take end
end})
)";

// A UI script may keep the functions it was given, and call them after the modules ended.
inline constexpr char kKeepEveryFunction[] = R"(
kept_functions = {}
for name, value in pairs(_G) do
    if type(name) == "string" and name:sub(1, 4) == "lua_" then kept_functions[name] = value end
end
)";
inline constexpr char kCallEveryKeptFunction[] = R"(
for _, kept in pairs(kept_functions) do
    kept()
    kept(1, 1, 1)
end
)";

class HostSession {
public:
    HostSession(simhost::SimHost& host, FuzzInput& input) : m_host(host), m_input(input) {}
    ~HostSession() { StopNesting(); }
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // The modules started with a local player, every UI callback taken by a script. The
    // input's first byte may leave one module out (0: none; else kMissable's module).
    static void Start(simhost::SimHost& host, FuzzInput& input)
    {
        if (const uint8_t missing = input.U8(); missing != 0)
            FUZZ_CHECK(host.SetMissing(kMissable[(missing - 1) % std::size(kMissable)]));
        FUZZ_CHECK(luaL_dostring(host.Lua(), kTakeEveryCallback) == 0);
        simhost::PlayerInfo player;
        player.id = kLocalPlayerId;
        player.name = kLocalPlayerName;
        host.SetPlayer(player);
        PrepareTerritory(host);
        AddUpgradeContent(host);
        AddDineContent(host);
        AddFamilyContent(host);
        FillBanquetBags(host);
        AskEveryModuleAlone();
        host.Start();
        AskEveryModuleItsFrame(host);
        FUZZ_CHECK(luaL_dostring(host.Lua(), kKeepEveryFunction) == 0);
    }

    // After the shutdown: a UI script that kept the library's functions calls each of them
    // once more, with no arguments and with three; each answers as its row says.
    static void CallKeptFunctions(simhost::SimHost& host)
    {
        FUZZ_CHECK(luaL_dostring(host.Lua(), kCallEveryKeptFunction) == 0);
    }

    // What the host may ask of any module beside its events: every operation of the
    // module frame, the sends and posts with an event nothing acts on.
    static void AskEveryModuleItsFrame(simhost::SimHost& host)
    {
        for (const int id : host.Manager().OwnedIds()) {
            IModule* module = host.Manager().FindById(id);
            if (module == nullptr)
                continue;
            module->GetOwner();
            FUZZ_CHECK(module->GetName() != nullptr);
            FUZZ_CHECK(module->GetId() == id);
            module->IsEnabled();
            module->GetVersion();
            module->OnMessage(0, 0, 0, 0, 0, 0);
            SendAndPostQuietly(*module);
        }
        host.Take();
    }

    // The module's sends and posts, of kernel messages and of an event nothing acts on.
    static void SendAndPostQuietly(IModule& module)
    {
        const HostEvent quiet = host_events::kLifeCycleStep;
        module.SendKernelMessage(0, 0, 0, 0, 0, 0, 0, 0);
        module.PostKernelMessage(0, 0, 0, 0, 0, 0, 0);
        module.SendEventViaOwner(quiet.category, quiet.id, 0, 0, 0, 0, 0);
        module.PostEventViaOwner(quiet.category, quiet.id, 0, 0, 0, 0);
        module.SendEvent(quiet.category, quiet.id, 0, 0, 0, 0, 0);
        module.PostEvent(quiet.category, quiet.id, 0, 0, 0, 0);
    }

    // A module a host created without its kernel and manager (a host that gives up on a
    // start half-way, a tool that loads the library only to look at it): every frame
    // operation answers without them, and the module releases itself. Before the start:
    // the modules of the session are single instances of the process.
    static void AskEveryModuleAlone()
    {
        const HostEvent quiet = host_events::kLifeCycleStep;
        for (size_t i = 0; i < simhost::kLibraryModules.size(); ++i) {
            IModule* module = kLinkedFactories[i](nullptr, nullptr, simhost::kLibraryModules[i].moduleName);
            FUZZ_CHECK(module != nullptr);
            FUZZ_CHECK(module->GetOwner() == nullptr);
            module->SetName(nullptr);
            FUZZ_CHECK(module->GetName() != nullptr);
            SendAndPostQuietly(*module);
            if (auto* listener = dynamic_cast<IEventListener*>(module)) {
                FUZZ_CHECK(listener->RegisterEvents(nullptr) != 0);
                FUZZ_CHECK(listener->UnregisterEvents(nullptr) != 0);
                SystemEvent event;
                event.category = quiet.category;
                event.id = quiet.id;
                listener->OnEvent(nullptr);
                listener->OnEvent(&event);
            }
            module->Release();
        }
    }

    // The input's next three bytes: the set-ups run, with the position for the family's,
    // then the mode. Without a caller a nested step calls no script function.
    void SetUp(Caller* caller = nullptr)
    {
        const uint8_t setUps = m_input.U8();
        const uint8_t position = m_input.U8();
        const uint8_t mode = m_input.U8();
        RunSetUps(m_host, setUps, position);
        Check(Depth::kStep);
        m_caller = caller;
        if ((mode & kReentrantMode) != 0)
            StartNesting();
        m_nestedSteps = static_cast<uint8_t>(mode == kWideReentrantMode ? NestedStep::kWideCount : NestedStep::kCount);
    }

    // Before the shutdown: the modules end without UI scripts.
    void StopNesting()
    {
        m_host.SetRecordObserver(nullptr);
        m_host.UI().SetHookObserver(nullptr);
    }

    // A step that enters or changes to a map (see Map).
    void EnterMap()
    {
        Map();
        Check(Depth::kStep);
    }

    // A step with a host event of the family's own (see FamilyEvent).
    void DeliverFamilyEvent()
    {
        FamilyEvent();
        Check(Depth::kStep);
    }

    // A step that calls a script function, for the targets that do not check the calls.
    void CallFunction(Caller& caller)
    {
        caller.Call();
        Check(Depth::kStep);
    }

    // A step that calls a library module's own interface (see CallModule).
    void AskModule()
    {
        CallModule();
        Check(Depth::kStep);
    }

    // The player's bag holds a stack and single items of each hand-in kind, one of them
    // held by the host, and an item neither hand-in bag takes; the banquet windows and the
    // countdown widget are there, so that the hand-in hooks and script functions meet every
    // road.
    static void FillBanquetBags(simhost::SimHost& host)
    {
        constexpr int kPlayerBag = 1;
        constexpr int kHeldValue = 3;
        simhost::ItemHost& items = host.ItemSystem();
        items.Template(20200423).kind = 188;
        items.Template(5005) = {.kind = 75, .awardKey = 3, .name = "Rice", .colour = "", .description = "Rice"};
        items.Template(6006).kind = 76;
        items.Put(kPlayerBag, 0, 20200423, 5);
        items.Put(kPlayerBag, 1, 5005, 1);
        items.Put(kPlayerBag, 2, 6006, 3).SetState(1);
        items.Put(kPlayerBag, 3, 20200423, 1).SetValue(kHeldValue, 1);
        items.Template(7007) = {.kind = 12, .awardKey = 0, .name = "Lantern", .colour = "", .description = "Lantern"};
        items.Put(kPlayerBag, 4, 7007, 2);
        host.UI().Window("UI.gameui.dlgFamilyDineStuff").SetShown(true);
        host.UI().Window("UI.gameui.dlgFamilyMaterial").SetShown(true);
        host.SetWidget(72, 10, 10);
    }

    // One step; afterwards the step's records are dropped.
    void Step(HostOp op)
    {
        Run(op);
        Check(Depth::kStep);
    }

    // A step that calls one of the hooks the library registered (see Hook).
    void CallHook()
    {
        Hook();
        Check(Depth::kStep);
    }

    // The reads are the harness's own, not a UI script's: nothing nests in them.
    void Check(Depth depth)
    {
        CheckNoScriptError();
        m_host.Take();
        m_checking = true;
        if (auto* family = dynamic_cast<IFamily*>(m_host.Manager().FindModule(module_names::kFamily)))
            ReadEverything(*family, depth);
        m_checking = false;
    }

    void CheckNoScriptError()
    {
        const std::optional<std::string> error = m_host.Errors().Take();
        if (error)
            std::fprintf(stderr, "script error: %s\n", error->c_str());
        FUZZ_CHECK(!error);
    }

private:
    // The library's calls that run UI scripts in the game client.
    void StartNesting()
    {
        m_host.SetRecordObserver([this](const simhost::Record& record) {
            if (record.kind == "ui" || record.kind == "tip" || record.kind == "confirm" || record.kind == "chat")
                Nest();
        });
        m_host.UI().SetHookObserver([this](int, int) { Nest(); });
    }

    // Inside a call of the library, read by what the call did (a record or a hook answer).
    void Nest()
    {
        if (m_nesting >= kMaxNesting || m_checking)
            return;
        ++m_nesting;
        switch (static_cast<NestedStep>(m_input.U8() % m_nestedSteps)) {
        case NestedStep::kFunction:
            if (m_caller != nullptr)
                m_caller->Call();
            break;
        case NestedStep::kCommand: Run(HostOp::kCommand); break;
        case NestedStep::kReply:
            Header();
            Send(m_input.U16());
            break;
        case NestedStep::kHook: Hook(); break;
        case NestedStep::kFamilyEvent: FamilyEvent(); break;
        case NestedStep::kMap: Map(); break;
        case NestedStep::kFrame: m_host.Update(m_input.U16()); break;
        case NestedStep::kNothing:
        case NestedStep::kWideCount: break;
        }
        --m_nesting;
    }

    void Run(HostOp op)
    {
        switch (op) {
        case HostOp::kHeader: return Header();
        case HostOp::kPatch: return Patch();
        case HostOp::kFill: return Fill();
        case HostOp::kClear: std::memset(m_message.data(), 0, m_message.size()); return;
        case HostOp::kSend: return Send(m_input.U16());
        case HostOp::kSendShort: return Send(m_input.U8());
        case HostOp::kCommand: {
            const UICommandInput command = ReadUICommand(m_input);
            m_host.Command(command.type, command.number, command.text.get());
            return;
        }
        case HostOp::kUpdate: m_host.Update(m_input.U16()); return;
        case HostOp::kServerTime: m_host.SetServerTime(m_input.U32()); return;
        case HostOp::kPlayer: return Player();
        case HostOp::kConnected: m_host.Deliver(host_events::kConnected); return;
        case HostOp::kLeftGame: m_host.Deliver(host_events::kLeftGame); return;
        case HostOp::kAnswer: {
            const int textId = m_input.I32();
            const int button = m_input.I32();
            m_host.Answer(textId, button, m_input.I32());
            return;
        }
        case HostOp::kCount: return;
        }
    }

    // A registered hook (u8 choice) called as the client calls it: with a record of
    // exactly its kind's size, here of hostile bytes (zero where the input ends). The
    // library registers no hook of a kind the client does not have.
    void Hook()
    {
        const std::vector<simhost::HookRegistration>& hooks = m_host.UI().Hooks();
        const uint8_t choice = m_input.U8();
        if (hooks.empty())
            return;
        // A copy: the hook may unregister hooks while it runs.
        const simhost::HookRegistration hook = hooks[choice % hooks.size()];
        const std::vector<uint8_t> record = m_input.Bytes(HookRecordSize(hook.kind));
        const std::string_view bytes(reinterpret_cast<const char*>(record.data()), record.size());
        FUZZ_CHECK(m_host.Hook(hook.kind, hook.controlId, bytes).has_value());
    }

    // u8 choice of the events the host raises for the family windows: the territory entry
    // (then u8, bit 0: with a u64 family id, else none), the family left, the star's two
    // dialogs, the lamp's two requests, and the two steps nothing here acts on.
    void FamilyEvent()
    {
        constexpr HostEvent kEvents[] = {
            host_events::kEnterFamilyTerritory,   host_events::kLeftFamily,
            host_events::kOpenStarPortraitDialog, host_events::kOpenStarSpeechDialog,
            host_events::kRequestLampBonus,    host_events::kRequestLampRanking,
            host_events::kLifeCycleStep,          host_events::kNetworkStep,
        };
        const HostEvent event = kEvents[m_input.U8() % std::size(kEvents)];
        if (event != host_events::kEnterFamilyTerritory) {
            m_host.Deliver(event);
            return;
        }
        const bool withFamily = (m_input.U8() & 1) != 0;
        uint64_t familyId = m_input.U64();
        m_host.Deliver(event, withFamily ? reinterpret_cast<intptr_t>(&familyId) : 0);
    }

    // A library module (u8 choice) called through its IModule interface as the host's
    // framework may call it (u8 call, then the call's numbers): what it tells of itself, a
    // message, kernel messages, events sent and posted, directly and through the owner, and
    // handed to it, of a category no module hears (a heard event may carry a pointer), and
    // its events unsubscribed and subscribed again (each also with null for the host's part).
    // What it tells of itself includes an operation of its own interface (AskPublished).
    void CallModule()
    {
        enum class Call : uint8_t { kTell, kMessage, kSendKernel, kPostKernel, kSend, kPost, kSendViaOwner,
                                    kPostViaOwner, kEvent, kResubscribe, kCount };
        constexpr int kUnheardCategory = 9000;
        const std::vector<simhost::ModuleView> modules = m_host.Modules();
        const uint8_t choice = m_input.U8();
        const auto call = static_cast<Call>(m_input.U8() % static_cast<uint8_t>(Call::kCount));
        intptr_t words[8];
        for (intptr_t& word : words)
            word = m_input.I32();
        IModule* module = modules.empty() ? nullptr : m_host.Manager().FindById(modules[choice % modules.size()].id);
        if (module == nullptr)
            return;
        const int category = kUnheardCategory + static_cast<int>(words[0] & 0xff);
        const int id = static_cast<int>(words[1]);
        switch (call) {
        case Call::kTell:
            FUZZ_CHECK(module->GetName() != nullptr);
            Use(std::strlen(module->GetName()), module->GetId(), module->GetVersion(), module->IsEnabled());
            FUZZ_CHECK(module->GetOwner() == &m_host.Manager());
            AskPublished(module, words);
            return;
        case Call::kMessage:
            Use(module->OnMessage(words[0], words[1], words[2], words[3], words[4], words[5]));
            return;
        case Call::kSendKernel:
            Use(module->SendKernelMessage(words[0], words[1], words[2], words[3], words[4], words[5], words[6],
                                          words[7]));
            return;
        case Call::kPostKernel:
            Use(module->PostKernelMessage(words[0], words[1], words[2], words[3], words[4], words[5], words[6]));
            return;
        case Call::kSend:
            Use(module->SendEvent(category, id, words[2], words[3], words[4], words[5], words[6]));
            return;
        case Call::kPost:
            Use(module->PostEvent(category, id, words[2], words[3], words[4], words[5]));
            return;
        case Call::kSendViaOwner:
            Use(module->SendEventViaOwner(category, id, words[2], words[3], words[4], words[5], words[6]));
            return;
        case Call::kPostViaOwner:
            Use(module->PostEventViaOwner(category, id, words[2], words[3], words[4], words[5]));
            return;
        case Call::kEvent: {
            SystemEvent event;
            event.category = category;
            event.id = id;
            event.param1 = words[2];
            if (auto* listener = dynamic_cast<IEventListener*>(module))
                Use(listener->OnEvent((words[7] & 1) != 0 ? nullptr : &event));
            return;
        }
        case Call::kResubscribe: {
            IEventDispatcher* dispatcher = (words[7] & 1) != 0 ? nullptr : &m_host.Dispatcher();
            if (auto* listener = dynamic_cast<IEventListener*>(module))
                Use(listener->UnregisterEvents(dispatcher), listener->RegisterEvents(dispatcher));
            return;
        }
        case Call::kCount: return;
        }
    }

    // An operation of the module's own interface, as the client's other modules call it:
    // the actor names ask the lamp for titles and honour names, the chat for the notice.
    static void AskPublished(IModule* module, const intptr_t (&words)[8])
    {
        const int operation = static_cast<int>(static_cast<uint32_t>(words[2]) % 4);
        const int first = static_cast<int>(words[3]);
        const int second = static_cast<int>(words[4]);
        if (auto* scene = dynamic_cast<IFamilyScene*>(module)) {
            int hour = 0;
            int minute = 0;
            scene->GetEventTime(&hour, &minute);
            Use(hour, minute);
        } else if (auto* main = dynamic_cast<IFamilyMainUILogic*>(module)) {
            switch (operation) {
            case 0: Use(main->GetFamily() != nullptr); return;
            case 1: main->PostNoticeToChat(); return;
            case 2: Use(main->GetMyMemberValue()); return;
            default: Use(main->GetMyTerritoryContribution()); return;
            }
        } else if (auto* dine = dynamic_cast<IFamilyDineUILogic*>(module)) {
            const FamilyDineTime time = dine->GetDineTime();
            Use(time.lead, time.hour, time.minute);
        } else if (auto* upgrade = dynamic_cast<IFamilyUpgradeUILogic*>(module)) {
            switch (operation) {
            case 0: Use(upgrade->GetUpgradeItem(first, second)); return;
            case 1: Use(upgrade->GetItemLevel(first)); return;
            case 2: Use(upgrade->GetValidItemLevel(first)); return;
            default: Use(upgrade->GetFamilyLevel()); return;
            }
        } else if (auto* lamp = dynamic_cast<IFamilyLampUILogic*>(module)) {
            AskLamp(*lamp, operation, first, second);
        } else if (auto* star = dynamic_cast<IFamilyStarUILogic*>(module)) {
            Use(std::strlen(star->GetStarName()), star->GetStarVoteCount(), star->GetStatueActorId());
        }
    }

    // A title is a text; an honour name fits the buffer it was given, which is untouched
    // when there is none.
    static void AskLamp(IFamilyLampUILogic& lamp, int operation, int first, int second)
    {
        constexpr int kLargestBuffer = 256;
        constexpr char kUntouched = '\x7f';
        switch (operation) {
        case 0: {
            bool own = false;
            const char* title = lamp.GetActorLampTitle(first, (second & 1) != 0 ? nullptr : &own);
            Use(title != nullptr ? std::strlen(title) : 0, own);
            return;
        }
        case 1: {
            const int size = static_cast<int>(static_cast<uint32_t>(second) % (kLargestBuffer + 1));
            char buffer[kLargestBuffer + 1];
            std::memset(buffer, kUntouched, sizeof buffer);
            const bool named = lamp.GetHonourObjectName(first, size == 0 ? nullptr : buffer, size);
            if (named)
                FUZZ_CHECK(std::memchr(buffer, '\0', static_cast<size_t>(size)) != nullptr);
            else
                FUZZ_CHECK(buffer[0] == kUntouched);
            FUZZ_CHECK(buffer[size] == kUntouched);
            return;
        }
        case 2: Use(lamp.IsHonourObject(static_cast<uint32_t>(first))); return;
        default: Use(lamp.IsLampObject(static_cast<uint32_t>(first))); return;
        }
    }

    // The territory map's scene objects (both territory objects among them) and its list
    // of highlighted objects, so that a map entry places actors and a territory state
    // message shows and hides them.
    static void PrepareTerritory(simhost::SimHost& host)
    {
        host.Files().SetFile(kTerritoryListPath, std::string("3 11 12 13"));
        std::vector<std::string> records;
        for (const int32_t templateId : {49400091, 49400092, 49400091, 7}) {
            std::string record(sizeof(MapSceneRecord), '\0');
            std::memcpy(record.data() + offsetof(MapSceneRecord, templateId), &templateId, sizeof templateId);
            records.push_back(std::move(record));
        }
        host.Maps().SetSceneRecords(kTerritoryMapId, records);
    }

    // u8 choice (bit 0: changed rather than entered, bit 1: a null record), u8 map type,
    // u8 door flag, u8 map (odd: the territory map, else that number); the record is of
    // the event's full size.
    void Map()
    {
        const uint8_t choice = m_input.U8();
        const uint8_t mapType = m_input.U8();
        const uint8_t doorFlag = m_input.U8();
        const uint8_t map = m_input.U8();
        const int mapId = (map & 1) != 0 ? kTerritoryMapId : map;
        const bool changed = (choice & 1) != 0;
        std::vector<uint8_t> record(changed ? sizeof(ChangedMapRecord) : sizeof(EnteredMapRecord), 0);
        if (changed) {
            record[offsetof(ChangedMapRecord, mapType)] = mapType;
            record[offsetof(ChangedMapRecord, doorFlag)] = doorFlag;
        } else {
            record[offsetof(EnteredMapRecord, mapType)] = mapType;
        }
        const intptr_t pointer = (choice & 2) != 0 ? 0 : reinterpret_cast<intptr_t>(record.data());
        m_host.Deliver(changed ? host_events::kMapChanged : host_events::kMapEntered, pointer, mapId);
    }

    void Header()
    {
        const uint16_t result = m_input.U16();
        std::memcpy(m_message.data(), &result, sizeof result);
        m_message[2] = m_input.U8();
        m_message[3] = m_input.U8();
    }

    void Patch()
    {
        const size_t offset = m_input.U16() % m_message.size();
        const size_t length = std::min<size_t>(m_input.U8(), m_message.size() - offset);
        m_input.Overlay(m_message.data() + offset, length);
    }

    void Fill()
    {
        const size_t offset = m_input.U16() % m_message.size();
        const size_t length = std::min<size_t>(m_input.U16(), m_message.size() - offset);
        std::memset(m_message.data() + offset, m_input.U8(), length);
    }

    // The simulated client copies exactly `length` bytes for the call.
    void Send(size_t length)
    {
        if (length > 2 && m_message[2] == kFamilyDataOperation && m_recordMessages++ >= kMaxRecordMessages)
            return;
        m_host.Reply(std::string_view(reinterpret_cast<const char*>(m_message.data()), length));
    }

    void Player()
    {
        const bool none = m_input.U8() & 1;
        simhost::PlayerInfo player;
        player.id = m_input.U64();
        player.level = m_input.U16();
        player.name = "Ann";
        if (none)
            m_host.SetPlayer(std::nullopt);
        else
            m_host.SetPlayer(player);
    }

    simhost::SimHost& m_host;
    FuzzInput& m_input;
    std::vector<uint8_t> m_message = std::vector<uint8_t>(kMessageCapacity);
    int m_recordMessages = 0;
    Caller* m_caller = nullptr;
    int m_nesting = 0;
    uint8_t m_nestedSteps = static_cast<uint8_t>(NestedStep::kCount);
    bool m_checking = false;
};

}  // namespace kinhall::fuzz
