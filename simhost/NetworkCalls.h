// The scenario calls that configure the network: host.fail_sends.
#pragma once

struct lua_State;

namespace simhost {

class SimHost;

// Adds the calls to the `host` table on top of the stack.
void InstallNetworkCalls(SimHost& host, lua_State* state);

}  // namespace simhost
