#include "ScenarioApi.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include <lua.hpp>

#include "ContentCalls.h"
#include "DineCalls.h"
#include "HostEvents.h"
#include "MessagesModule.h"
#include "Pack.h"
#include "QueryCalls.h"
#include "ScenarioArgs.h"
#include "SceneCalls.h"
#include "host/Scene.h"

namespace simhost {

namespace {

// Record tables handed out by host.take(), each with its readable line (weak keys).
constexpr char kRecordLinesKey[] = "kinhall-host.record-lines";

// The words of the host events that carry a pointer: the library reads the record there
// as far as its layout goes, so a text given for one is passed in a zero-filled copy of at
// least that size, and a number (but 0, the null pointer) is refused. The protocol
// message is only given through host.reply, which also declares its length.
struct PointerWord {
    HostEvent event;
    int word;  // 1 to 3
    size_t recordSize;
    bool takesText;
    const char* instead;  // the call that gives this word, or null
};

constexpr size_t kEnteredMapRecordSize = sizeof(EnteredMapRecord);
constexpr size_t kChangedMapRecordSize = sizeof(ChangedMapRecord);
constexpr size_t kFamilyIdSize = 8;

// One row for each event word that is treated as a pointer. Where takesText is false, only nil or
// 0 gets through, and `instead` merely changes the wording of a refusal. A word without a row is
// passed as a plain integer or an unpadded text, so a new event that carries a record needs a row
// here.
constexpr PointerWord kPointerWords[] = {
    {host_events::kProtocolMessage, 2, 0, false, "host.reply(bytes)"},
    {host_events::kProtocolMessage, 3, 0, false, "host.reply(bytes)"},
    {host_events::kFamilyUICommand, 3, 0, true, "host.command(type, number, text)"},
    {host_events::kMapEntered, 1, kEnteredMapRecordSize, true, nullptr},
    {host_events::kMapChanged, 1, kChangedMapRecordSize, true, nullptr},
    {host_events::kEnterFamilyTerritory, 1, kFamilyIdSize, true, nullptr},
};

const PointerWord* FindPointerWord(int category, int id, int word)
{
    for (const PointerWord& pointer : kPointerWords)
        if (pointer.event == HostEvent {category, id} && pointer.word == word)
            return &pointer;
    return nullptr;
}

// A terminated copy of the text, zero-filled up to `minimumSize`, that `copies` keeps alive
// for the call.
intptr_t CopyText(lua_State* state, int index, std::vector<std::unique_ptr<char[]>>& copies, size_t minimumSize = 0)
{
    size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    const size_t size = std::max(length + 1, minimumSize);
    auto copy = std::make_unique<char[]>(size);
    std::memset(copy.get(), 0, size);
    std::memcpy(copy.get(), text, length);
    copies.push_back(std::move(copy));
    return reinterpret_cast<intptr_t>(copies.back().get());
}

// An event parameter word: an integer, or a text passed as a pointer to its copy.
intptr_t CheckWord(lua_State* state, int index, std::vector<std::unique_ptr<char[]>>& copies)
{
    switch (lua_type(state, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return 0;
    case LUA_TNUMBER:
        return static_cast<intptr_t>(
            args::Integer(state, index, -args::kLargestExactInteger, args::kLargestExactInteger));
    case LUA_TSTRING: return CopyText(state, index, copies);
    default: return luaL_argerror(state, index, "a number, a text or nil is needed");
    }
}

// A word of host.event: where the event carries a pointer, only nil, 0 or a text, and a
// text no longer than the record the word points to.
intptr_t CheckEventWord(lua_State* state, int category, int id, int word,
                        std::vector<std::unique_ptr<char[]>>& copies)
{
    const int index = word + 2;
    const PointerWord* pointer = FindPointerWord(category, id, word);
    if (pointer == nullptr)
        return CheckWord(state, index, copies);
    const bool refused = lua_type(state, index) == LUA_TSTRING
        ? !pointer->takesText
        : lua_type(state, index) == LUA_TNUMBER && lua_tonumber(state, index) != 0;
    if (refused && pointer->instead != nullptr)
        return luaL_error(state, "host.event(%d, %d): parameter %d carries a pointer; use %s", category, id, word,
                          pointer->instead);
    if (refused)
        return luaL_error(state, "host.event(%d, %d): parameter %d carries a pointer; give a text or nil", category,
                          id, word);
    if (lua_type(state, index) != LUA_TSTRING)
        return CheckWord(state, index, copies);
    const size_t length = lua_objlen(state, index);
    if (pointer->recordSize != 0 && length > pointer->recordSize)
        return luaL_error(state, "host.event(%d, %d): %d bytes do not fit the %d-byte record of parameter %d",
                          category, id, static_cast<int>(length), static_cast<int>(pointer->recordSize), word);
    return CopyText(state, index, copies, pointer->recordSize);
}

// The table must be on top of the stack; the pushed value moves it to -2, and lua_setfield pops
// the value again.
void SetNumberField(lua_State* state, const char* key, double value)
{
    lua_pushnumber(state, value);
    lua_setfield(state, -2, key);
}

void SetTextField(lua_State* state, const char* key, const std::string& value)
{
    lua_pushlstring(state, value.data(), value.size());
    lua_setfield(state, -2, key);
}

// Leaves one new array on the stack, in the order of `reached`; Lua arrays start at 1, hence i +
// 1.
void PushReached(lua_State* state, const std::vector<Reached>& reached)
{
    lua_createtable(state, static_cast<int>(reached.size()), 0);
    for (size_t i = 0; i < reached.size(); ++i) {
        lua_createtable(state, 0, 3);
        SetTextField(state, "name", reached[i].name);
        SetNumberField(state, "id", reached[i].id);
        SetNumberField(state, "result", reached[i].result);
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
}

// Results of the library's work that could not be raised while it ran are raised now.
int Finish(lua_State* state, SimHost& host, const std::vector<Reached>& reached)
{
    // The callers run the library while forming the `reached` argument, so errors from that same
    // call are already collected here. When one is raised, the scenario gets no result list.
    host.Errors().RaiseIn(state);
    PushReached(state, reached);
    return 1;
}

int Missing(lua_State* state)
{
    if (!args::Host(state).SetMissing(args::Text(state, 1)))
        return luaL_error(state, "host.missing: call it before host.start()");
    return 0;
}

// The `states` array of host.player: state ids in the order the player took them.
std::vector<int> PlayerStates(lua_State* state, const args::Fields& fields)
{
    std::vector<int> states;
    if (!fields.Has("states"))
        return states;
    fields.Push("states");
    if (!lua_istable(state, -1))
        fields.Fail("states must be an array of state ids");
    const int count = static_cast<int>(lua_objlen(state, -1));
    for (int index = 1; index <= count; ++index) {
        lua_rawgeti(state, -1, index);
        states.push_back(fields.ElementInt(-1, "states[" + std::to_string(index) + "]"));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return states;
}

int Player(lua_State* state)
{
    if (lua_isnoneornil(state, 1)) {
        args::Host(state).SetPlayer(std::nullopt);
        return 0;
    }
    const args::Fields fields(state, 1, "host.player", {"id", "name", "level", "camp", "states"});
    PlayerInfo player;
    player.id = static_cast<uint64_t>(fields.Integer("id", 0, args::kLargestExactInteger).value_or(0));
    player.level = fields.Int("level", 0);
    player.camp = static_cast<unsigned char>(fields.Integer("camp", 0, UCHAR_MAX).value_or(0));
    player.name = fields.Text("name").value_or("");
    args::Host(state).SetPlayer(std::move(player), PlayerStates(state, fields));
    return 0;
}

// The game client creates and releases its modules between frames, never while a UI
// script runs.
int RefuseInCallback(lua_State* state, const char* call)
{
    return luaL_error(state, "%s: not from inside a UI callback (the client creates and releases its modules only "
                             "between frames)", call);
}

int Start(lua_State* state)
{
    SimHost& host = args::Host(state);
    if (host.UI().InScriptCallback())
        return RefuseInCallback(state, "host.start");
    if (host.Started())
        return luaL_error(state, "host.start: the modules are already created");
    return Finish(state, host, host.Start());
}

int Event(lua_State* state)
{
    const int category = args::Int(state, 1);
    const int id = args::Int(state, 2);
    std::vector<std::unique_ptr<char[]>> copies;
    const intptr_t p1 = CheckEventWord(state, category, id, 1, copies);
    const intptr_t p2 = CheckEventWord(state, category, id, 2, copies);
    const intptr_t p3 = CheckEventWord(state, category, id, 3, copies);
    SimHost& host = args::Host(state);
    return Finish(state, host, host.Deliver(category, id, p1, p2, p3));
}

int Reply(lua_State* state)
{
    const std::string bytes = args::Text(state, 1);
    SimHost& host = args::Host(state);
    return Finish(state, host, host.Reply(bytes));
}

int Command(lua_State* state)
{
    const int type = args::Int(state, 1);
    const int number = args::OptInt(state, 2);
    const std::optional<std::string> text = args::OptText(state, 3);
    SimHost& host = args::Host(state);
    return Finish(state, host, host.Command(type, number, text ? text->c_str() : nullptr));
}

int Answer(lua_State* state)
{
    const int textId = args::Int(state, 1);
    const int button = args::Int(state, 2);
    const int value = args::OptInt(state, 3);
    SimHost& host = args::Host(state);
    return Finish(state, host, host.Answer(textId, button, value));
}

// Why the host made no record for a hook call.
int RefuseHook(lua_State* state, int kind, size_t given)
{
    const size_t size = HookRecordSize(kind);
    // Size 0 stands for an unknown kind; any other refusal is reported as a size that does not
    // fit.
    if (size == 0)
        return luaL_error(state, "host.hook: %d is not a hook kind", kind);
    return luaL_error(state, "host.hook: %d bytes do not fit the %d-byte record of hook kind %d",
                      static_cast<int>(given), static_cast<int>(size), kind);
}

// host.hook(kind, control, bytes) or host.hook(kind, control, n1, n2, ...): the hook's
// record starts with the bytes as given, or the numbers as 32-bit integers, and is zero
// up to the kind's size. Returns the hooks' answer and the record as the hooks left it.
int Hook(lua_State* state)
{
    const int kind = args::Int(state, 1);
    const int control = args::Int(state, 2);
    std::string bytes;
    if (lua_type(state, 3) == LUA_TSTRING) {
        size_t length = 0;
        const char* given = lua_tolstring(state, 3, &length);
        bytes.assign(given, length);
    } else {
        for (int index = 3; index <= lua_gettop(state); ++index) {
            const int32_t value = args::Int(state, index);
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        }
    }
    SimHost& host = args::Host(state);
    std::string left;
    const std::optional<int> answer = host.Hook(kind, control, bytes, &left);
    if (!answer)
        return RefuseHook(state, kind, bytes.size());
    host.Errors().RaiseIn(state);
    lua_pushnumber(state, *answer);
    lua_pushlstring(state, left.data(), left.size());
    return 2;
}

int Update(lua_State* state)
{
    const int elapsed = static_cast<int>(args::Integer(state, 1, 0, INT_MAX));
    SimHost& host = args::Host(state);
    host.Update(elapsed);
    host.Errors().RaiseIn(state);
    return 0;
}

int Time(lua_State* state)
{
    args::Host(state).SetServerTime(args::Int(state, 1));
    return 0;
}

int Shutdown(lua_State* state)
{
    SimHost& host = args::Host(state);
    if (host.UI().InScriptCallback())
        return RefuseInCallback(state, "host.shutdown");
    return Finish(state, host, host.Shutdown());
}

int Modules(lua_State* state)
{
    const std::vector<ModuleView> modules = args::Host(state).Modules();
    lua_createtable(state, static_cast<int>(modules.size()), 0);
    for (size_t i = 0; i < modules.size(); ++i) {
        lua_createtable(state, 0, 3);
        SetTextField(state, "name", modules[i].name);
        SetNumberField(state, "id", modules[i].id);
        lua_createtable(state, static_cast<int>(modules[i].events.size()), 0);
        for (size_t e = 0; e < modules[i].events.size(); ++e) {
            lua_createtable(state, 0, 2);
            SetNumberField(state, "category", modules[i].events[e].first);
            SetNumberField(state, "id", modules[i].events[e].second);
            lua_rawseti(state, -2, static_cast<int>(e + 1));
        }
        lua_setfield(state, -2, "events");
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int LookUps(lua_State* state)
{
    const std::vector<ModuleManager::LookUp>& lookUps = args::Host(state).Manager().LookUps();
    lua_createtable(state, static_cast<int>(lookUps.size()), 0);
    for (size_t i = 0; i < lookUps.size(); ++i) {
        lua_createtable(state, 0, 2);
        SetTextField(state, "name", lookUps[i].name);
        lua_pushboolean(state, lookUps[i].found);
        lua_setfield(state, -2, "found");
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
    return 1;
}

// Pushes the registry table that maps a record table to its line, creating it on first use; either
// way one value is left on the stack. Weak keys let a record table be collected once the scenario
// drops it, and its line goes with it.
void PushRecordLines(lua_State* state)
{
    lua_getfield(state, LUA_REGISTRYINDEX, kRecordLinesKey);
    if (!lua_isnil(state, -1))
        return;
    lua_pop(state, 1);
    lua_newtable(state);
    lua_createtable(state, 0, 1);
    lua_pushliteral(state, "k");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    // lua_setfield pops this duplicate, and the original stays for the caller.
    lua_pushvalue(state, -1);
    lua_setfield(state, LUA_REGISTRYINDEX, kRecordLinesKey);
}

int Take(lua_State* state)
{
    const std::vector<Record> records = args::Host(state).Take();
    PushRecordLines(state);
    lua_createtable(state, static_cast<int>(records.size()), 0);
    for (size_t i = 0; i < records.size(); ++i) {
        const Record& record = records[i];
        lua_createtable(state, 0, static_cast<int>(record.fields.size() + 1));
        SetTextField(state, "kind", record.kind);
        for (const RecordField& field : record.fields) {
            if (field.type == RecordField::Type::Number)
                SetNumberField(state, field.name.c_str(), static_cast<double>(field.number));
            else
                SetTextField(state, field.name.c_str(), field.text);
        }
        lua_pushvalue(state, -1);
        const std::string line = DescribeRecord(record);
        lua_pushlstring(state, line.data(), line.size());
        lua_settable(state, -5);
        lua_rawseti(state, -2, static_cast<int>(i + 1));
    }
    lua_remove(state, -2);
    return 1;
}

// The look-up goes by table identity: a copy with equal fields is not found, and changing a
// record's fields after host.take() does not change its line.
int Describe(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TTABLE);
    PushRecordLines(state);
    lua_pushvalue(state, 1);
    lua_gettable(state, -2);
    if (lua_isnil(state, -1))
        return luaL_argerror(state, 1, "not a record from host.take()");
    return 1;
}

int PackBytes(lua_State* state)
{
    const std::string format = args::Text(state, 1);
    std::vector<PackArgument> arguments;
    for (int index = 2; index <= lua_gettop(state); ++index) {
        if (lua_type(state, index) == LUA_TNUMBER)
            arguments.emplace_back(lua_tonumber(state, index));
        else if (lua_type(state, index) == LUA_TSTRING) {
            size_t length = 0;
            const char* text = lua_tolstring(state, index, &length);
            arguments.emplace_back(std::string(text, length));
        } else
            return luaL_argerror(state, index, "a number or a text is needed");
    }
    const PackResult packed = Pack(format, arguments);
    if (!packed.ok)
        return luaL_error(state, "host.pack: %s", packed.error.c_str());
    lua_pushlstring(state, packed.bytes.data(), packed.bytes.size());
    return 1;
}

int HexBytes(lua_State* state)
{
    const std::string hex = Hex(args::Text(state, 1));
    lua_pushlstring(state, hex.data(), hex.size());
    return 1;
}

constexpr luaL_Reg kDrivingCalls[] = {
    {"missing", Missing},   {"player", Player},     {"start", Start},       {"event", Event},
    {"reply", Reply},       {"command", Command},   {"answer", Answer},     {"hook", Hook},
    {"update", Update},     {"time", Time},         {"shutdown", Shutdown}, {"modules", Modules},
    {"take", Take},         {"describe", Describe}, {"pack", PackBytes},    {"hex", HexBytes},
    {"lookups", LookUps},
};

}  // namespace

void InstallScenarioApi(SimHost& host)
{
    lua_State* state = host.Lua();
    lua_newtable(state);
    for (const std::span<const luaL_Reg> calls : {std::span<const luaL_Reg>(kDrivingCalls), ContentCalls(),
                                                   SceneCalls(), DineCalls(), QueryCalls()})
        args::Install(state, host, calls);
    lua_setglobal(state, "host");
    InstallMessagesModule(state);
}

}  // namespace simhost
