// The arguments of script functions as the modules read them.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include <lua.hpp>

namespace kinhall {

// The argument as a number truncated toward zero to 32 bits. A script may pass anything:
// a number past the 32-bit range gives the nearest end of it, NaN (and what is no number)
// gives 0, so that no conversion of a script's number is undefined.
inline int32_t ScriptInteger(lua_State* state, int index)
{
    const lua_Number value = lua_tonumber(state, index);
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<lua_Number>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (value >= static_cast<lua_Number>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

// The argument truncated toward zero when it is a number within the 32-bit range;
// `outside` for anything else (past the range, NaN, no number), where a clamped value
// would name a real place.
inline int32_t ScriptIntegerOr(lua_State* state, int index, int32_t outside)
{
    const lua_Number value = std::trunc(lua_tonumber(state, index));
    const bool inRange = value >= static_cast<lua_Number>(std::numeric_limits<int32_t>::min())
        && value <= static_cast<lua_Number>(std::numeric_limits<int32_t>::max());
    return inRange ? static_cast<int32_t>(value) : outside;
}

}  // namespace kinhall
