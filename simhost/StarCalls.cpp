#include "StarCalls.h"

#include <climits>
#include <string>

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {
namespace {

SimHost& HostOf(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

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
    const lua_Number id = luaL_checknumber(state, 1);
    if (id < INT_MIN || id > INT_MAX || id != static_cast<lua_Number>(static_cast<int>(id)))
        return luaL_argerror(state, 1, "a map id is a whole 32-bit number");
    HostOf(state).Maps().SetMapName(static_cast<int>(id), luaL_checkstring(state, 2));
    return 0;
}

}  // namespace

void InstallStarCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {{"file", File}, {"map", Map}};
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
