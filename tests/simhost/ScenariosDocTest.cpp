// docs/scenarios.md against the code: the calls its tables describe are exactly the
// functions of the scenario's `host` table.
#include <set>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace simhost
