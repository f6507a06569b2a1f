#include "NetworkCalls.h"

#include <lua.hpp>

#include "SimHost.h"

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// host.fail_sends(on): while on, the network refuses every request and records none.
int FailSends(lua_State* state)
{
    luaL_checktype(state, 1, LUA_TBOOLEAN);
    Host(state).FailSends(lua_toboolean(state, 1) != 0);
    return 0;
}

}  // namespace

void InstallNetworkCalls(SimHost& host, lua_State* state)
{
    lua_pushlightuserdata(state, &host);
    lua_pushcclosure(state, FailSends, 1);
    lua_setfield(state, -2, "fail_sends");
}

}  // namespace simhost
