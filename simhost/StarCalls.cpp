#include "StarCalls.h"

#include <climits>
#include <string>

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {
namespace {

SimHost& HostOf(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// A whole 32-bit number argument, else a scenario error naming `what`.
int CheckWhole(lua_State* state, int index, const char* what)
{
    const lua_Number value = luaL_checknumber(state, index);
    if (value < INT_MIN || value > INT_MAX || value != static_cast<lua_Number>(static_cast<int>(value)))
        return luaL_argerror(state, index, what);
    return static_cast<int>(value);
}

// host.file(path, text): serves the text under the path; nil removes the file.
int File(lua_State* state)
{
    const std::string path = luaL_checkstring(state, 1);
    if (lua_isnoneornil(state, 2)) {
        HostOf(state).Files().RemoveFile(path);
        return 0;
    }
    size_t length = 0;
    const char* text = luaL_checklstring(state, 2, &length);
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
    if (count < 0)
        return luaL_argerror(state, 1, "a count is 0 or more");
    HostOf(state).Actors().LimitFakeIds(count);
    return 0;
}

}  // namespace

void InstallStarCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {
        {"file", File}, {"map", Map}, {"actor", Actor}, {"fake_actor_ids", FakeActorIds}};
    lua_State* state = host.Lua();
    lua_getglobal(state, "host");
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
    lua_pop(state, 1);
}

}  // namespace simhost
