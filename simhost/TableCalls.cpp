#include "TableCalls.h"

#include <climits>
#include <cmath>
#include <string>

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// A number names a resource-manager table, a text a configuration table.
SimTable& TableOf(lua_State* state)
{
    if (lua_type(state, 1) == LUA_TNUMBER) {
        const double id = lua_tonumber(state, 1);
        if (std::trunc(id) != id || id < INT_MIN || id > INT_MAX)
            luaL_argerror(state, 1, "a table number must be an integer");
        return Host(state).Resources().Table(static_cast<int>(id));
    }
    if (lua_type(state, 1) == LUA_TSTRING)
        return Host(state).Config().Table(lua_tostring(state, 1));
    luaL_argerror(state, 1, "a table number or name is needed");
    return Host(state).Resources().Table(0);
}

// host.table(table, key, row_bytes) adds a row found by key (rows are walked in the order
// added); host.table(table, nil) empties the table.
int Table(lua_State* state)
{
    SimTable& table = TableOf(state);
    if (lua_isnoneornil(state, 2)) {
        table.Clear();
        return 0;
    }
    const double key = luaL_checknumber(state, 2);
    if (std::trunc(key) != key || key < INT_MIN || key > INT_MAX)
        return luaL_argerror(state, 2, "a key must be an integer");
    size_t length = 0;
    const char* bytes = luaL_checklstring(state, 3, &length);
    table.AddRow({static_cast<int>(key), std::string(bytes, length)});
    return 0;
}

}  // namespace

void InstallTableCalls(SimHost& host)
{
    lua_State* state = host.Lua();
    lua_pushlightuserdata(state, &host);
    lua_pushcclosure(state, Table, 1);
    lua_setfield(state, -2, "table");
}

}  // namespace simhost
