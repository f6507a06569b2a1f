// docs/scripts.md against the code: the script functions it lists, window by window, are
// exactly the ones the library registers, each under the window whose module registers
// it, and so are the UI hooks.
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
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

// The module behind each window of the page.
const std::map<std::string, std::string> kWindowModules = {
    {"main", module_names::kFamilyMainUILogic},     {"list", module_names::kFamilyListUILogic},
    {"finance", module_names::kFamilyFinanceUILogic}, {"scene", module_names::kFamilyScene},
    {"upgrade", module_names::kFamilyUpgradeUILogic}, {"dine", module_names::kFamilyDineUILogic},
    {"lamp", module_names::kFamilyLampUILogic},     {"star", module_names::kFamilyStarUILogic},
};

std::set<std::string> DocumentedFunctions(const std::string& window)
{
    std::set<std::string> names;
    for (const std::vector<std::string>& row : testing::MarkedTable(kPage, "functions " + window))
        if (!row.empty())
            names.insert(row.front());
    return names;
}

std::set<std::string> DocumentedFunctions()
{
    std::set<std::string> names;
    for (const char* window : kWindows)
        names.merge(DocumentedFunctions(window));
    return names;
}

std::string ModuleName(const SimHost& host, int moduleId)
{
    for (const ModuleView& module : host.Modules())
        if (module.id == moduleId)
            return module.name;
    return "";
}

std::vector<int> Numbers(const std::string& text)
{
    static const std::regex kNumber("[0-9]+");
    std::vector<int> numbers;
    for (auto found = std::sregex_iterator(text.begin(), text.end(), kNumber); found != std::sregex_iterator();
         ++found)
        numbers.push_back(std::stoi(found->str()));
    return numbers;
}

// The (kind, control) pairs of a window's hook table: the kind's number, with every
// control number of the row ("any" is control 0, as the hook is registered).
std::set<std::pair<int, int>> DocumentedHooks(const std::string& window)
{
    std::set<std::pair<int, int>> hooks;
    for (const std::vector<std::string>& row : testing::MarkedTable(kPage, "hooks " + window)) {
        if (row.size() < 2 || Numbers(row[0]).empty())
            continue;
        const int kind = Numbers(row[0]).front();
        const std::vector<int> controls = row[1] == "any" ? std::vector<int> {0} : Numbers(row[1]);
        for (const int control : controls)
            hooks.emplace(kind, control);
    }
    return hooks;
}

TEST(ScriptsDoc, ListsEveryRegisteredScriptFunctionAndNoOther)
{
    SimHost host(testing::kLinkedFactories);
    host.Start();
    const std::vector<std::string> registered = host.UI().FunctionNames();
    EXPECT_EQ(DocumentedFunctions(), std::set<std::string>(registered.begin(), registered.end()));
}

TEST(ScriptsDoc, ListsEachScriptFunctionAndUIHookUnderTheWindowWhoseModuleRegistersIt)
{
    SimHost host(testing::kLinkedFactories);
    host.Start();
    std::map<std::string, std::set<std::string>> functions;
    for (const auto& [name, owner] : host.UI().FunctionOwners())
        functions[ModuleName(host, owner)].insert(name);
    std::map<std::string, std::set<std::pair<int, int>>> hooks;
    for (const HookRegistration& hook : host.UI().Hooks())
        hooks[ModuleName(host, hook.moduleId)].emplace(hook.kind, hook.controlId);
    for (const auto& [window, module] : kWindowModules) {
        EXPECT_EQ(DocumentedFunctions(window), functions[module]) << window;
        EXPECT_EQ(DocumentedHooks(window), hooks[module]) << window;
    }
}

}  // namespace
}  // namespace simhost
