// The list's script functions as the host holds them: a host that keeps them past the
// module's end gets each one's empty answer, never a call into the ended module.
#include <string>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "HostEvents.h"
#include "ModuleNames.h"
#include "support/FakeHost.h"
#include "support/RecordingServices.h"
#include "ui/list/FamilyListUILogic.h"

namespace kinhall::testing {
namespace {

constexpr int kListLogicId = 8;

TEST(ListScriptFunctions, WithoutTheModuleGiveTheirEmptyAnswer)
{
    FakeHost host;
    RecordingGameUI ui;
    host.manager.Add(module_names::kGameUI, &ui);
    auto* list = new CFamilyListUILogic;
    list->Init(&host.kernel, &host.manager);
    list->SetId(kListLogicId);
    SystemEvent ready;
    ready.category = host_events::kAllModulesCreated.category;
    ready.id = host_events::kAllModulesCreated.id;
    list->OnEvent(&ready);
    list->Destroy();
    ASSERT_EQ(CFamilyListUILogic::Instance(), nullptr);

    enum class Answer { kNothing, kEmptyTable, kEmptyText };
    struct Case {
        const char* name;
        Answer answer;
    } const cases[] = {
        {"lua_GetSelectedFamilyInfo", Answer::kEmptyTable}, {"lua_GetFamilyListState", Answer::kEmptyTable},
        {"lua_SetFamilySearchText", Answer::kNothing},      {"lua_GetFamilySearchText", Answer::kEmptyText},
        {"lua_LoadSampleFamilyList", Answer::kNothing},
    };
    lua_State* state = luaL_newstate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptFunction function = ui.Function(c.name);
        ASSERT_NE(function, nullptr);
        lua_settop(state, 0);
        lua_pushstring(state, "moon");
        const int pushed = function(state);
        ASSERT_EQ(lua_gettop(state), 1 + pushed);
        switch (c.answer) {
        case Answer::kNothing: EXPECT_EQ(pushed, 0); break;
        case Answer::kEmptyTable:
            ASSERT_EQ(pushed, 1);
            ASSERT_TRUE(lua_istable(state, -1));
            lua_pushnil(state);
            EXPECT_EQ(lua_next(state, -2), 0) << "an empty table";
            break;
        case Answer::kEmptyText:
            ASSERT_EQ(pushed, 1);
            ASSERT_EQ(lua_type(state, -1), LUA_TSTRING);
            EXPECT_EQ(std::string(lua_tostring(state, -1)), "");
            break;
        }
    }
    lua_close(state);
    EXPECT_TRUE(ui.calls.empty()) << "no callback fired";
}

}  // namespace
}  // namespace kinhall::testing
