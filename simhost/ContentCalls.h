// Scenario calls that fill the simulated client's game content and switch its services:
// host.table, host.entity, host.record, host.map, host.recall_state, host.executable,
// host.fail_sends; and host.utf8, which shows the library's texts.
#pragma once

#include <span>

#include <lua.hpp>

namespace simhost {

std::span<const luaL_Reg> ContentCalls();

}  // namespace simhost
