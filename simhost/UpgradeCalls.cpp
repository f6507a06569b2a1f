#include "UpgradeCalls.h"

#include <climits>
#include <cmath>
#include <string>

#include <lua.hpp>

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// A whole number within the int range, or a Lua error naming what it is.
int WholeNumber(lua_State* state, int index, const char* what)
{
    if (lua_type(state, index) != LUA_TNUMBER)
        return luaL_error(state, "%s must be a number", what);
    const double number = lua_tonumber(state, index);
    if (number != std::floor(number) || number < INT_MIN || number > INT_MAX)
        return luaL_error(state, "%s must be a whole number within 32 bits", what);
    return static_cast<int>(number);
}

// host.record(id, bytes): a record of the resource manager (IResourceMgr::GetRecord).
int ResourceRecord(lua_State* state)
{
    const int id = WholeNumber(state, 1, "host.record: the id");
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 2, &length);
    Host(state).Resources().SetRecord(id, std::string(bytes, length));
    return 0;
}

}  // namespace

void InstallUpgradeCalls(SimHost& host)
{
    static constexpr luaL_Reg kFunctions[] = {{"record", ResourceRecord}};
    lua_State* state = host.Lua();
    for (const luaL_Reg& function : kFunctions) {
        lua_pushlightuserdata(state, &host);
        lua_pushcclosure(state, function.func, 1);
        lua_setfield(state, -2, function.name);
    }
}

}  // namespace simhost
