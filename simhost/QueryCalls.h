// The scenario call host.ask: the operations of the library's own module interfaces that
// the client's other modules call (include/FamilyQueries.h), asked as the client asks
// them, through the published interface of the module found by name.
#pragma once

#include <span>

#include <lua.hpp>

namespace simhost {

std::span<const luaL_Reg> QueryCalls();

}  // namespace simhost
