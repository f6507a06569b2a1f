// docs/scenarios.md against the code: the calls its tables describe are exactly the
// functions of the scenario's `host` table, and its table of message builders is what the
// module kinhall.messages lists, builder by builder, with the same fields.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <lua.hpp>

#include "DocTables.h"
#include "ScenarioApi.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"

namespace simhost {
namespace {

std::set<std::string> HostFunctions()
{
    SimHost host(testing::kLinkedFactories);
    InstallScenarioApi(host);
    lua_State* state = host.Lua();
    std::set<std::string> names;
    lua_getglobal(state, "host");
    lua_pushnil(state);
    while (lua_next(state, -2) != 0) {
        if (lua_type(state, -2) == LUA_TSTRING && lua_isfunction(state, -1))
            names.insert(lua_tostring(state, -2));
        lua_pop(state, 1);
    }
    lua_pop(state, 1);
    return names;
}

// The calls that start a table row: "| `host.table(table, key, row_bytes)` | ..." names table.
std::set<std::string> DocumentedCalls()
{
    constexpr char kRowStart[] = "| `host.";
    std::set<std::string> names;
    std::istringstream lines(testing::ReadDoc("scenarios.md"));
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.starts_with(kRowStart))
            continue;
        const size_t start = sizeof kRowStart - 1;
        const size_t end = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz_0123456789", start);
        names.insert(line.substr(start, end - start));
    }
    return names;
}

TEST(ScenariosDoc, DescribesEveryFunctionOfTheHostTableAndNoOther)
{
    EXPECT_EQ(DocumentedCalls(), HostFunctions());
}

using Rows = std::vector<std::vector<std::string>>;

// kinhall.messages.catalog() as rows of the page's table: builder, reply, fields.
Rows MessageBuilders()
{
    SimHost host(testing::kLinkedFactories);
    InstallScenarioApi(host);
    lua_State* state = host.Lua();
    Rows rows;
    if (luaL_dostring(state, "return require('kinhall.messages').catalog()") != 0) {
        ADD_FAILURE() << lua_tostring(state, -1);
        return rows;
    }
    const int count = static_cast<int>(lua_objlen(state, -1));
    for (int index = 1; index <= count; ++index) {
        lua_rawgeti(state, -1, index);
        std::vector<std::string>& row = rows.emplace_back();
        for (const char* key : {"name", "reply", "fields"}) {
            lua_getfield(state, -1, key);
            row.push_back(lua_tostring(state, -1));
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
    }
    return rows;
}

std::vector<std::string> Names(const Rows& rows)
{
    std::vector<std::string> names;
    for (const std::vector<std::string>& row : rows)
        names.push_back(row.empty() ? "" : row[0]);
    return names;
}

TEST(ScenariosDoc, ListsEveryMessageBuilderWithItsFields)
{
    const Rows documented = testing::MarkedTable("scenarios.md", "messages");
    const Rows built = MessageBuilders();
    ASSERT_EQ(Names(documented), Names(built)) << "the builders, in the module's order";
    for (size_t i = 0; i < built.size(); ++i)
        EXPECT_EQ(documented[i], built[i]) << "the row of " << built[i][0];
}

}  // namespace
}  // namespace simhost
