// The library's 13 module classes as the host sees them: factory, module name, the rows
// of the event map in order, and the class's single instance where it has one.
#pragma once

#include <utility>
#include <vector>

#include "ModuleNames.h"
#include "exports/Factories.h"
#include "model/Family.h"
#include "scene/FamilyScene.h"
#include "ui/create/CreateFamilyUILogic.h"
#include "ui/dine/FamilyDineUILogic.h"
#include "ui/finance/FamilyFinanceUILogic.h"
#include "ui/lamp/FamilyLampUILogic.h"
#include "ui/list/FamilyListUILogic.h"
#include "ui/main/FamilyMainUILogic.h"
#include "ui/star/FamilyStarUILogic.h"
#include "ui/upgrade/FamilyUpgradeUILogic.h"

namespace kinhall::testing {

using Factory = IModule* (*)(IKernel*, IModuleManager*, const char*);
using EventKey = std::pair<int, int>;

// Turns the typed instance pointer into an IModule*, so that instances of unrelated classes can be
// read through one function type in the table. A null instance stays null through the conversion,
// which is what the tests compare with after a module is destroyed.
template <class ModuleClass>
IModule* InstanceOf()
{
    return CSingleton<ModuleClass>::Instance();
}

// One class as a test needs it to create the module, check it and look for it afterwards. The
// factory hands out an object that the caller must end with Destroy().
struct ModuleClassEntry {
    const char* factoryName;
    Factory factory;
    const char* moduleName;
    // Each pair is category first, then id, and 0 in either place is the wildcard. The end row of
    // the map is not listed, so an empty list means that the class subscribes nothing.
    std::vector<EventKey> rows;
    IModule* (*instance)();  // null for the classes without a single instance
};

// The table is built at the first call and then shared; callers get a reference to a constant list
// and must not expect a copy of their own. Because the function is inline, all test sources that
// include it use the same table.
inline const std::vector<ModuleClassEntry>& ModuleCatalogue()
{
    using namespace module_names;
    // The pairs follow the order of each map, not numeric order: the main logic has {2, 4} before
    // {2, 3}. Tests compare them position by position, so moving a row in a map without moving it
    // here fails, as does a changed number.
    static const std::vector<ModuleClassEntry> catalogue = {
        {"CreateCrateFamilyUILogic", CreateCrateFamilyUILogic, kCreateFamilyUILogic, {{2, 1}},
         InstanceOf<CCreateFamilyUILogic>},
        {"CreateFamilyDineUILogic", CreateFamilyDineUILogic, kFamilyDineUILogic,
         {{2, 1}, {2, 4}, {2700, 41}, {3500, 101}, {3500, 103}}, InstanceOf<CFamilyDineUILogic>},
        {"CreateFamilyFinanceUILogic", CreateFamilyFinanceUILogic, kFamilyFinanceUILogic, {{2, 1}, {3900, 2}},
         InstanceOf<CFamilyFinanceUILogic>},
        {"CreateFamilyLampUILogic", CreateFamilyLampUILogic, kFamilyLampUILogic,
         {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {4900, 9}, {4900, 10}}, InstanceOf<CFamilyLampUILogic>},
        {"CreateFamilyListUILogic", CreateFamilyListUILogic, kFamilyListUILogic, {{2, 1}, {2, 4}},
         InstanceOf<CFamilyListUILogic>},
        {"CreateFamilyMainUILogic", CreateFamilyMainUILogic, kFamilyMainUILogic,
         {{2, 1}, {2, 4}, {2, 3}, {2700, 3}, {2700, 4}, {2700, 50}}, InstanceOf<CFamilyMainUILogic>},
        {"CreateFamilyStarUILogic", CreateFamilyStarUILogic, kFamilyStarUILogic,
         {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {4900, 6}, {4900, 7}}, InstanceOf<CFamilyStarUILogic>},
        {"CreateFamilyUpgradeUILogic", CreateFamilyUpgradeUILogic, kFamilyUpgradeUILogic,
         {{2, 1}, {2, 4}, {3900, 2}}, InstanceOf<CFamilyUpgradeUILogic>},
        {"CreateFamilyProtocolHandlerEventPublisher", CreateFamilyProtocolHandlerEventPublisher,
         kProtocolEventPublisher, {{2, 1}, {2700, 50}}, nullptr},
        {"CreateFamilyUIEventPublisher", CreateFamilyUIEventPublisher, kUIEventPublisher, {{2600, 1301}}, nullptr},
        {"CreateFamilyProtocolHandler", CreateFamilyProtocolHandler, kProtocolHandler, {{2, 1}, {2700, 3}}, nullptr},
        {"CreateFamily", CreateFamily, kFamily, {}, InstanceOf<CFamily>},
        {"CreateFamilyScene", CreateFamilyScene, kFamilyScene,
         {{2, 1}, {2, 4}, {3500, 101}, {3500, 103}, {2700, 50}, {4900, 2}, {4900, 5}}, InstanceOf<CFamilyScene>},
    };
    return catalogue;
}

}  // namespace kinhall::testing
