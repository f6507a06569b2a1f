// The simulated client with the 13 modules started, driven by the fuzzer's bytes: server
// messages of any length (from empty to longer than any reply layout) built in a pending
// buffer by header, patch and fill operations, UI commands, clock steps, connection and
// player changes, and (for the targets that ask for it) calls of the UI hooks the library
// registered. Shared by the targets that fuzz the library through the simulated client.
//
// After each step nothing may wait as a script error (every UI callback the library fires
// has a script function, so each argument text is read as Lua literals, and one that is
// not data is an error), and the family data module is read through (FamilyReads.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <lua.hpp>

#include "FamilyReads.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "HostEvents.h"
#include "LibraryModules.h"
#include "ModuleNames.h"
#include "SimHost.h"
#include "UICommandInput.h"
#include "host/Scene.h"
#include "UpgradeContent.h"
#include "support/LinkedFactories.h"

namespace kinhall::fuzz {

inline constexpr uint64_t kLocalPlayerId = 0x0000000100000007;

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
inline constexpr int kTerritoryMapId = 777;
inline constexpr char kTerritoryListPath[] = "map\\fw00000777.fscene";

using simhost::testing::kLinkedFactories;

// Every UI callback gets a script function, so that each argument text the library
// formats is read as Lua literals; one that is not data shows as a script error.
inline constexpr char kTakeEveryCallback[] = R"(
local function take(...) end
setmetatable(_G, {__index = function(_, name)
    if type(name) == "string" and name:sub(1, 2) == "On" then return take end
end})
)";

class HostSession {
public:
    HostSession(simhost::SimHost& host, FuzzInput& input) : m_host(host), m_input(input) {}

    // The modules started with a local player, every UI callback taken by a script.
    static void Start(simhost::SimHost& host)
    {
        FUZZ_CHECK(luaL_dostring(host.Lua(), kTakeEveryCallback) == 0);
        simhost::PlayerInfo player;
        player.id = kLocalPlayerId;
        player.name = "Ann";
        host.SetPlayer(player);
        PrepareTerritory(host);
        AddUpgradeContent(host);
        FillBanquetBags(host);
        host.Start();
    }

    // A step that enters or changes to a map (see Map).
    void EnterMap()
    {
        Map();
        Check(Depth::kStep);
    }

    // The player's bag holds a stack and single items of each hand-in kind, one of them
    // held by the host, and the banquet windows and the countdown widget are there, so
    // that the hand-in hooks and script functions meet every road.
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

    void Check(Depth depth)
    {
        CheckNoScriptError();
        m_host.Take();
        if (auto* family = dynamic_cast<IFamily*>(m_host.Manager().FindModule(module_names::kFamily)))
            ReadEverything(*family, depth);
    }

    void CheckNoScriptError()
    {
        const std::optional<std::string> error = m_host.Errors().Take();
        if (error)
            std::fprintf(stderr, "script error: %s\n", error->c_str());
        FUZZ_CHECK(!error);
    }

private:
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
};

}  // namespace kinhall::fuzz
