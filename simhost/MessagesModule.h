// The Lua module kinhall.messages (simhost/messages.lua, embedded in the program): the
// builders of the server's family messages that scenarios require.
#pragma once

struct lua_State;

namespace simhost {

// Lets `require "kinhall.messages"` load the module in the state.
void InstallMessagesModule(lua_State* state);

}  // namespace simhost
