// A script function's number argument truncated to a 32-bit integer.
#pragma once

#include <cstdint>

#include <lua.hpp>

namespace kinhall {

// 0 for what no 32-bit integer holds (NaN, infinities, numbers past the range), as for
// an argument that is no number at all.
inline int32_t ScriptInteger(lua_State* state, int index)
{
    const double value = lua_tonumber(state, index);
    constexpr double kBelowRange = static_cast<double>(INT32_MIN) - 1.0;
    constexpr double kAboveRange = static_cast<double>(INT32_MAX) + 1.0;
    if (!(value > kBelowRange && value < kAboveRange))
        return 0;
    return static_cast<int32_t>(value);
}

}  // namespace kinhall
