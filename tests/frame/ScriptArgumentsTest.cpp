/*
 * Pushes values onto a Lua stack and checks how they are read as 32-bit integers: fractions are
 * dropped, values out of range stop at the nearest limit, and what is not a number reads as 0.
 */
#include "frame/ScriptArguments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

TEST(ScriptInteger, TruncatesTowardZeroAndKeepsToThe32BitRange)
{
    struct Case {
        double given;
        int32_t read;
    };
    // The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
    // 2147483647.9 reaches the upper limit by truncation, 2147483648.0 by clamping.
    const Case cases[] = {
        {0.0, 0},
        {3.7, 3},
        {-3.7, -3},
        {-1.0, -1},
        {1e10, 2147483647},
        {-1e10, -2147483647 - 1},
        {2147483647.0, 2147483647},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-2147483649.0, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
        {std::nan(""), 0},
    };
    const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), &lua_close);
    for (const Case& test : cases) {
        lua_pushnumber(state.get(), test.given);
        EXPECT_EQ(kinhall::ScriptInteger(state.get(), -1), test.read) << test.given;
        lua_pop(state.get(), 1);
    }
    // Lua converts numeric text to a number but not a boolean, hence 12 and then 0.
    lua_pushstring(state.get(), "12");
    EXPECT_EQ(kinhall::ScriptInteger(state.get(), -1), 12) << "a number in text form";
    lua_pushboolean(state.get(), 1);
    EXPECT_EQ(kinhall::ScriptInteger(state.get(), -1), 0) << "no number";
}

}  // namespace
