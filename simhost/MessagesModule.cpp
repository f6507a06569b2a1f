#include "MessagesModule.h"

#include <lua.hpp>

#include "MessagesLua.h"

namespace simhost {

namespace {

constexpr char kModuleName[] = "kinhall.messages";

// package.preload's loader: runs the embedded chunk with the module's name, as require
// runs a file it found.
int LoadMessages(lua_State* state)
{
    if (luaL_loadbuffer(state, kMessagesLua, sizeof kMessagesLua - 1, "=kinhall.messages") != 0)
        return lua_error(state);
    lua_pushstring(state, kModuleName);
    lua_call(state, 1, 1);
    return 1;
}

}  // namespace

void InstallMessagesModule(lua_State* state)
{
    lua_getglobal(state, "package");
    lua_getfield(state, -1, "preload");
    lua_pushcfunction(state, LoadMessages);
    lua_setfield(state, -2, kModuleName);
    lua_pop(state, 2);
}

}  // namespace simhost
