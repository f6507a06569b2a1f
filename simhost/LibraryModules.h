// The library's 13 modules as the host creates them: the exported factory and the name
// given to the module, in creation order.
#pragma once

#include <array>

#include "ModuleNames.h"
#include "kernel.h"

namespace simhost {

#ifdef _WIN32
#define KINHALL_HOST_CALL __cdecl
#else
#define KINHALL_HOST_CALL
#endif

using ModuleFactory = IModule*(KINHALL_HOST_CALL*)(IKernel* kernel, IModuleManager* owner, const char* moduleName);

struct LibraryModule {
    const char* factoryName;
    const char* moduleName;
};

inline constexpr std::array<LibraryModule, 13> kLibraryModules = {{
    {"CreateFamily", module_names::kFamily},
    {"CreateFamilyScene", module_names::kFamilyScene},
    {"CreateFamilyProtocolHandler", module_names::kProtocolHandler},
    {"CreateFamilyProtocolHandlerEventPublisher", module_names::kProtocolEventPublisher},
    {"CreateFamilyUIEventPublisher", module_names::kUIEventPublisher},
    {"CreateCrateFamilyUILogic", module_names::kCreateFamilyUILogic},
    {"CreateFamilyMainUILogic", module_names::kFamilyMainUILogic},
    {"CreateFamilyListUILogic", module_names::kFamilyListUILogic},
    {"CreateFamilyDineUILogic", module_names::kFamilyDineUILogic},
    {"CreateFamilyUpgradeUILogic", module_names::kFamilyUpgradeUILogic},
    {"CreateFamilyFinanceUILogic", module_names::kFamilyFinanceUILogic},
    {"CreateFamilyStarUILogic", module_names::kFamilyStarUILogic},
    {"CreateFamilyLampUILogic", module_names::kFamilyLampUILogic},
}};

// The factories in the order of kLibraryModules: resolved from the loaded library by
// kinhall-host, or linked directly by a test.
using FactoryTable = std::array<ModuleFactory, kLibraryModules.size()>;

}  // namespace simhost
