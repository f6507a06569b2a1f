#include "UpgradeCalls.h"

#include <lua.hpp>

#include "ScenarioArgs.h"

namespace simhost {

namespace {

SimHost& Host(lua_State* state) { return *static_cast<SimHost*>(lua_touserdata(state, lua_upvalueindex(1))); }

// host.record(id, bytes): a record of the resource manager (IResourceMgr::GetRecord).
int ResourceRecord(lua_State* state)
{
    const int id = args::Int(state, 1);
    Host(state).Resources().SetRecord(id, args::Text(state, 2));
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
