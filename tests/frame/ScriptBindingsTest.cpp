// Rows that bind a module's members to script functions and hooks: what the host is given,
// what the members see, and what each row answers once its module has ended (a script may
// keep a function past the module's end).
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "frame/ScriptBindings.h"
#include "support/RecordingServices.h"

namespace kinhall::testing {
namespace {

constexpr int kWindowId = 31;
constexpr int kDropControl = 5;
constexpr int kAnswerOfItsOwn = 7;

// A module with one row of every kind; its members note what they were given.
class Window : public CSingleton<Window>, public ScriptBindings<Window> {
public:
    int GetId() { return kWindowId; }

    void Register(IGameUI* gameUI)
    {
        const ScriptRow scripts[] = {
            Query<&Window::Count>("count"),
            Query<&Window::Count, WithoutLogic::EmptyTable>("count_or_table"),
            Query<&Window::Count, WithoutLogic::EmptyText>("count_or_text"),
            Query<&Window::Count, WithoutLogic::Nil>("count_or_nil"),
            Query<&Window::Count, &AnswerOfItsOwn>("count_or_own"),
            Change<&Window::Bump>("bump"),
        };
        RegisterScripts(gameUI, scripts);
        const HookRow hooks[] = {
            Draw<HookDrawWidget, &Window::DrawWidget>(0),
            Act<HookItemDrop, &Window::Drop>(kDropControl),
        };
        RegisterHooks(gameUI, hooks);
    }

    std::vector<std::string> seen;
    int count = 0;

private:
    int Count(lua_State* state)
    {
        lua_pushnumber(state, count);
        return 1;
    }

    int Bump(lua_State*)
    {
        ++count;
        return 0;
    }

    int DrawWidget(const WidgetDraw& draw, void* target)
    {
        seen.push_back("draw " + std::to_string(draw.widgetId) + (target != nullptr ? " on target" : ""));
        return 1;
    }

    int Drop(ItemDropped& drop)
    {
        seen.push_back("drop " + std::to_string(drop.targetCell));
        return 1;
    }

    static int AnswerOfItsOwn(lua_State* state)
    {
        lua_pushnumber(state, kAnswerOfItsOwn);
        return 1;
    }
};

class ScriptBindingsTest : public ::testing::Test {
protected:
    ScriptBindingsTest() { window->Register(&ui); }
    ~ScriptBindingsTest() override { lua_close(state); }

    // The results of a registered function, as texts.
    std::vector<std::string> Call(const std::string& name)
    {
        lua_settop(state, 0);
        const int results = ui.Function(name)(state);
        std::vector<std::string> shown;
        for (int i = 1; i <= results; ++i)
            shown.push_back(lua_istable(state, i) ? "table" : lua_isnil(state, i) ? "nil" : lua_tostring(state, i));
        return shown;
    }

    RecordingGameUI ui;
    std::unique_ptr<Window> window = std::make_unique<Window>();
    lua_State* state = luaL_newstate();
};

TEST_F(ScriptBindingsTest, RowsAreRegisteredInTableOrderUnderTheModulesId)
{
    std::vector<std::string> names;
    for (const RegisteredFunction& function : ui.functions) {
        names.push_back(function.name);
        EXPECT_EQ(function.moduleId, kWindowId);
    }
    EXPECT_EQ(names, (std::vector<std::string> {"count", "count_or_table", "count_or_text", "count_or_nil",
                                                "count_or_own", "bump"}));
    ASSERT_EQ(ui.hooks.size(), 2u);
    EXPECT_EQ(ui.hooks[0].kind, HookDrawWidget);
    EXPECT_EQ(ui.hooks[0].controlId, 0);
    EXPECT_EQ(ui.hooks[1].kind, HookItemDrop);
    EXPECT_EQ(ui.hooks[1].controlId, kDropControl);
    EXPECT_EQ(ui.hooks[1].moduleId, kWindowId);
}

TEST_F(ScriptBindingsTest, MembersAnswerWhileTheModuleLives)
{
    Call("bump");
    for (const char* name : {"count", "count_or_table", "count_or_text", "count_or_nil", "count_or_own"})
        EXPECT_EQ(Call(name), std::vector<std::string> {"1"}) << name;

    WidgetDraw draw {12};
    int target = 0;
    EXPECT_EQ(ui.Hook(HookDrawWidget)(&draw, &target), 1);
    ItemDropped drop {};
    drop.targetCell = 4;
    EXPECT_EQ(ui.Hook(HookItemDrop)(&drop, nullptr), 1);
    EXPECT_EQ(ui.Hook(HookDrawWidget)(nullptr, &target), 0) << "a hook without its record";
    EXPECT_EQ(window->seen, (std::vector<std::string> {"draw 12 on target", "drop 4"}));
}

TEST_F(ScriptBindingsTest, OnceTheModuleHasEndedEachRowAnswersWhatItSays)
{
    window.reset();
    const struct {
        const char* name;
        std::vector<std::string> results;
    } cases[] = {
        {"count", {}},
        {"count_or_table", {"table"}},
        {"count_or_text", {""}},
        {"count_or_nil", {"nil"}},
        {"count_or_own", {std::to_string(kAnswerOfItsOwn)}},
        {"bump", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Call(c.name), c.results) << c.name;

    WidgetDraw draw {12};
    ItemDropped drop {};
    EXPECT_EQ(ui.Hook(HookDrawWidget)(&draw, nullptr), 0);
    EXPECT_EQ(ui.Hook(HookItemDrop)(&drop, nullptr), 0);
}

}  // namespace
}  // namespace kinhall::testing
