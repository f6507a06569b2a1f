/*
 * Adds Lua functions to the global table `host`, through which a scenario sets up the simulated
 * services and questions the library's modules. InstallStarCalls binds each function to its
 * SimHost as an upvalue, and HostOf reads that back, so the functions work only as closures made
 * there. Arguments are checked first and bad ones raise Lua errors. Ask picks AskLamp or AskStar
 * by module name; these find the module through the manager, call one operation and push its
 * results.
 */
#include "StarCalls.h"

#include <climits>
#include <string>

#include <lua.hpp>

#include "FamilyQueries.h"
#include "SimHost.h"

namespace simhost {
namespace {

// Upvalue 1 is the bare pointer that InstallStarCalls stored. Lua does not own it, so the SimHost
// must live as long as scripts can call these functions.
SimHost& HostOf(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// A whole 32-bit number argument, else a scenario error naming `what`.
int CheckWhole(lua_State* state, int index, const char* what)
{
    const lua_Number value = luaL_checknumber(state, index);
    // The range is tested before the cast, because casting a double that int cannot hold is
    // undefined. 2147483648 fails the range; 2.5 passes it but casts to 2, which differs, and is
    // refused.
    if (value < INT_MIN || value > INT_MAX || value != static_cast<lua_Number>(static_cast<int>(value)))
        return luaL_argerror(state, index, what);
    return static_cast<int>(value);
}

// host.file(path, text): serves the text under the path; nil removes the file.
int File(lua_State* state)
{
    const std::string path = luaL_checkstring(state, 1);
    // An omitted text counts as nil, so host.file(path) removes the file too.
    if (lua_isnoneornil(state, 2)) {
        HostOf(state).Files().RemoveFile(path);
        return 0;
    }
    size_t length = 0;
    const char* text = luaL_checklstring(state, 2, &length);
    // The explicit length keeps zero bytes inside the text, where a plain C string would end at
    // the first one.
    HostOf(state).Files().SetFile(path, std::string(text, length));
    return 0;
}

// host.map(id, name): the name the map data gives the map.
int Map(lua_State* state)
{
    const int id = CheckWhole(state, 1, "a map id is a whole 32-bit number");
    HostOf(state).Maps().SetMapName(id, luaL_checkstring(state, 2));
    return 0;
}

// host.actor(id): the actor is known to the actor manager, and ready.
int Actor(lua_State* state)
{
    HostOf(state).Actors().MakeKnown(CheckWhole(state, 1, "an actor id is a whole 32-bit number"));
    return 0;
}

// host.fake_actor_ids(n): the actor manager makes n more fake ids, then -1.
int FakeActorIds(lua_State* state)
{
    const int count = CheckWhole(state, 1, "a count is a whole 32-bit number");
    // Zero is accepted: the very next request for a fake id then gets -1.
    if (count < 0)
        return luaL_argerror(state, 1, "a count is 0 or more");
    HostOf(state).Actors().LimitFakeIds(count);
    return 0;
}

// The module's own interface, reached from its IModule: the module named is that interface's.
template <class Interface>
Interface* Asked(lua_State* state, const char* moduleName)
{
    // luaL_error does not return, so the cast below sees only a module that was found. The cast
    // itself is unchecked: the caller must pair Interface with the right module name.
    IModule* module = HostOf(state).Manager().FindModule(moduleName);
    if (module == nullptr)
        luaL_error(state, "host.ask: the module %s is not there", moduleName);
    return static_cast<Interface*>(module);
}

// Lua copies the string, so the module may reuse its buffer afterwards.
void PushText(lua_State* state, const char* text)
{
    if (text == nullptr)
        lua_pushnil(state);
    else
        lua_pushstring(state, text);
}

// Arguments 1 and 2 are the module and the operation, so an operation's own arguments start at 3.
int AskLamp(lua_State* state, const std::string& operation)
{
    auto* lamp = Asked<IFamilyLampUILogic>(state, "Kinhall.FamilyLampUILogic");
    if (operation == "GetActorLampTitle") {
        // Starts as false so that the second result is defined even when the module leaves the
        // flag alone.
        bool own = false;
        PushText(state, lamp->GetActorLampTitle(CheckWhole(state, 3, "an actor id is a whole 32-bit number"), &own));
        lua_pushboolean(state, own);
        return 2;
    }
    if (operation == "GetHonourObjectName") {
        constexpr int kMaxSize = 256;
        const int size = CheckWhole(state, 4, "a buffer size is a whole 32-bit number");
        if (size < 0 || size > kMaxSize)
            return luaL_argerror(state, 4, "a buffer size is 0 to 256");
        // One byte longer than the largest size accepted and zeroed, so a name that fills all 256
        // bytes still ends in a zero when it is pushed.
        char buffer[kMaxSize + 1] = {};
        // Size 0 goes with a null buffer. If the module still answers true, the scenario gets an
        // empty string; false gives nil.
        const bool named = lamp->GetHonourObjectName(CheckWhole(state, 3, "a template id is a whole 32-bit number"),
                                                     size == 0 ? nullptr : buffer, size);
        PushText(state, named ? buffer : nullptr);
        return 1;
    }
    if (operation == "IsHonourObject" || operation == "IsLampObject") {
        // Ids above INT_MAX must be written as negative numbers: -1 becomes 4294967295, while
        // 4294967295 itself is refused by CheckWhole.
        const auto id = static_cast<uint32_t>(CheckWhole(state, 3, "a template id is a whole 32-bit number"));
        lua_pushboolean(state, operation == "IsHonourObject" ? lamp->IsHonourObject(id) : lamp->IsLampObject(id));
        return 1;
    }
    return luaL_error(state, "host.ask: FamilyLampUILogic has no operation %s", operation.c_str());
}

int AskStar(lua_State* state, const std::string& operation)
{
    auto* star = Asked<IFamilyStarUILogic>(state, "Kinhall.FamilyStarUILogic");
    if (operation == "GetStarName") {
        PushText(state, star->GetStarName());
        return 1;
    }
    if (operation == "GetStarVoteCount" || operation == "GetStatueActorId") {
        lua_pushnumber(state, operation == "GetStarVoteCount" ? star->GetStarVoteCount() : star->GetStatueActorId());
        return 1;
    }
    return luaL_error(state, "host.ask: FamilyStarUILogic has no operation %s", operation.c_str());
}

// host.ask(module, operation, ...): an operation of a library module's own interface, the
// module named without "Kinhall."; texts come back as strings, null as nil.
int Ask(lua_State* state)
{
    const std::string module = luaL_checkstring(state, 1);
    const std::string operation = luaL_checkstring(state, 2);
    // Tested before the manager is asked for a module, so a call outside the library's run ends in
    // a scenario error.
    if (!HostOf(state).Running())
        return luaL_error(state, "host.ask: only while the library runs");
    if (module == "FamilyLampUILogic")
        return AskLamp(state, operation);
    if (module == "FamilyStarUILogic")
        return AskStar(state, operation);
    return luaL_error(state, "host.ask: no operations of %s are known", module.c_str());
}

}  // namespace

void InstallStarCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {
        {"file", File}, {"map", Map}, {"actor", Actor}, {"fake_actor_ids", FakeActorIds}, {"ask", Ask}};
    lua_State* state = host.Lua();
    lua_getglobal(state, "host");
    for (const luaL_Reg& function : kFunctions) {
        // Making the closure consumes the pointer and setting the field consumes the closure, so
        // the `host` table is back on top for the next round and one pop at the end restores the
        // stack.
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
    lua_pop(state, 1);
}

}  // namespace simhost
