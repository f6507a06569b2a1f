// The scenario calls of the scene services: files, scene records, made-up actor ids,
// known actors, state names, the request value, widgets and image frames.
#pragma once

#include <span>

#include <lua.hpp>

namespace simhost {

std::span<const luaL_Reg> SceneCalls();

}  // namespace simhost
