// The Lua under the library and its host is built as C++: an error raised in a C function
// must unwind that function's frames, destructors included, up to the protected call. On
// Windows this also needs the programs and the Lua DLL to share one unwinder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <lua.hpp>

namespace {

int g_destroyed = 0;

struct CountsDestruction {
    ~CountsDestruction() { ++g_destroyed; }
};

int RaiseWithALocal(lua_State* state)
{
    const CountsDestruction local;
    return luaL_error(state, "raised %d", 7);
}

TEST(LuaErrors, UnwindACFunctionUpToTheProtectedCall)
{
    lua_State* state = luaL_newstate();
    ASSERT_NE(state, nullptr);
    lua_register(state, "raise", RaiseWithALocal);

    ASSERT_EQ(luaL_loadstring(state, "raise()"), 0);
    EXPECT_EQ(lua_pcall(state, 0, 0, 0), LUA_ERRRUN);
    EXPECT_THAT(lua_tostring(state, -1), ::testing::EndsWith("raised 7"));
    EXPECT_EQ(g_destroyed, 1);
    lua_close(state);
}

}  // namespace
