// docs/integration.md against the code: the factories and module names in creation order,
// and the host events each module subscribes to.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DocTables.h"
#include "SimHost.h"
#include "support/LinkedFactories.h"

namespace simhost {
namespace {

using testing::MarkedTable;

constexpr char kPage[] = "integration.md";

// Writes events the way the page's table does, so that the cells can be compared as text: the
// pairs {2, 1} and {2, 3} become "(2, 1), (2, 3)", and a module without subscriptions becomes
// "nothing".
std::string EventList(const std::vector<std::pair<int, int>>& events)
{
    if (events.empty())
        return "nothing";
    std::string list;
    for (const auto& [category, id] : events)
        list += (list.empty() ? "(" : ", (") + std::to_string(category) + ", " + std::to_string(id) + ")";
    return list;
}

TEST(IntegrationDoc, ListsTheFactoriesAndModuleNamesInCreationOrder)
{
    std::vector<std::vector<std::string>> expected;
    // The page counts from 1, so the entry at index 0 is row "1". If the markers were missing, the
    // table would read as empty and the comparison would fail.
    for (size_t i = 0; i < kLibraryModules.size(); ++i)
        expected.push_back({std::to_string(i + 1), kLibraryModules[i].factoryName, kLibraryModules[i].moduleName});
    EXPECT_EQ(MarkedTable(kPage, "modules"), expected);
}

TEST(IntegrationDoc, ListsTheEventsEachModuleSubscribesTo)
{
    SimHost host(testing::kLinkedFactories);
    // The modules, and with them their subscriptions, exist only after Start.
    host.Start();
    std::vector<std::vector<std::string>> expected;
    for (const ModuleView& module : host.Modules())
        expected.push_back({module.name, EventList(module.events)});
    EXPECT_EQ(MarkedTable(kPage, "events"), expected);
}

}  // namespace
}  // namespace simhost
