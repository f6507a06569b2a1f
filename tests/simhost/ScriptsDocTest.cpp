// docs/scripts.md against the code: the script functions it lists, window by window, are
// exactly the ones the library registers.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocTables.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"

namespace simhost {
namespace {

constexpr char kPage[] = "scripts.md";
// The windows whose functions the page lists, each in a table marked "functions <window>".
constexpr const char* kWindows[] = {"main", "list", "finance", "scene", "upgrade", "dine", "lamp", "star"};

std::set<std::string> DocumentedFunctions()
{
    std::set<std::string> names;
    for (const char* window : kWindows)
        for (const std::vector<std::string>& row : testing::MarkedTable(kPage, std::string("functions ") + window))
            if (!row.empty())
                names.insert(row.front());
    return names;
}

TEST(ScriptsDoc, ListsEveryRegisteredScriptFunctionAndNoOther)
{
    SimHost host(testing::kLinkedFactories);
    host.Start();
    const std::vector<std::string> registered = host.UI().FunctionNames();
    EXPECT_EQ(DocumentedFunctions(), std::set<std::string>(registered.begin(), registered.end()));
}

}  // namespace
}  // namespace simhost
