// The scenario calls of the banquet window's host services: items and bags, item kinds,
// windows and the cursor.
#pragma once

#include <span>

#include <lua.hpp>

namespace simhost {

std::span<const luaL_Reg> DineCalls();

}  // namespace simhost
