// The scenario calls of the scene services: files, scene records, made-up actor ids,
// known actors, state names, the request value, widgets and image frames.
#pragma once

struct lua_State;

namespace simhost {

class SimHost;

// Adds the calls to the table on top of the stack.
void InstallSceneCalls(lua_State* state, SimHost& host);

}  // namespace simhost
